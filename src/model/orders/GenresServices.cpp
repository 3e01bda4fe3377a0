// What a kind's table does from the rest of its declaration: the checks of its verifier
// rows, its text dump and the merge of its records.
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Fusion.h"

namespace brevanor {

namespace {

// The four bytes are copied rather than read through a cast pointer, because a field may start at
// an offset that is not aligned for a 32-bit read.
std::uint32_t servicesLire32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

// The field's declared size picks the width: one byte, two bytes with the low one first, otherwise
// four bytes. With Taille 2, the bytes 0x34 0x12 give 0x1234, that is 4660; reading four bytes
// there would mix in the neighbouring field.
std::uint32_t servicesEntier(const TChampGenre& c, const std::uint8_t* p) {
  switch (c.Taille) {
    case 1: return p[0];
    case 2: return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
    default: return servicesLire32(p);
  }
}

// The weeks of a week set, as "1,3,5".
std::string servicesSemaines(const std::uint8_t* p) {
  // Seven bytes hold 56 bits, with week s at bit s % 8 of byte s / 8, counted from 0. A first byte
  // of 0x2A has bits 1, 3 and 5 set and gives "1,3,5"; an empty set gives an empty text.
  std::string texte;
  for (std::uint32_t s = 0; s < 56; ++s) {
    if ((p[s / 8] & (1u << (s % 8))) == 0) continue;
    if (!texte.empty()) texte += ',';
    texte += std::to_string(s);
  }
  return texte;
}

// %g keeps six significant digits and drops trailing zeros: 1.50 becomes "1.5" and 1234567 becomes
// "1.23457e+06". The text is meant for reading, not for getting the exact value back.
std::string servicesReel(const std::uint8_t* p) {
  double v = 0;
  std::memcpy(&v, p, 8);
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%g", v);
  return tampon;
}

// The text right-aligned in the width (a longer text as it is).
std::string servicesAligner(const std::string& texte, std::int32_t largeur) {
  // Padding goes in front: "ab" in a width of 5 gets three spaces. The comparison comes first
  // because a width smaller than the text would make the subtraction negative, and its cast to
  // size_t a huge length. An empty text gives plain indentation, which DumpInconnu uses.
  const auto n = static_cast<std::int32_t>(texte.size());
  return n >= largeur ? texte : std::string(static_cast<std::size_t>(largeur - n), ' ') + texte;
}

// The table of the kind a reference field points to, in the table's base.
TNetGenre* servicesCible(TNetGenre* table, const TChampGenre& c, const std::uint8_t* article) {
  // A field that is not a reference has no target and gives nil, as does a reference whose kind
  // cannot be determined. The record is passed along because the kind may depend on another of its
  // fields, so callers must hand over the same record the reference was read from.
  const char* genre = c.Forme == FormeChamp::Reference
                          ? GenreDeReferenceDans(table->Genre(), table->GetBase(), c, article, true)
                          : nullptr;
  return genre != nullptr ? TableDuGenre(table->GetBase(), genre) : nullptr;
}

// The value of a field of the record as a row's report names it (TVerificateurGenre::ChampCite).
std::string servicesValeurCitee(TNetGenre* table, std::uint8_t champ, const std::uint8_t* article) {
  // A reference is quoted by the ident of the record it points to. The stored number stays in the
  // text when it is the field's "none" value, when the target is missing or when its ident cannot
  // be read, so a dangling reference can still be recognised in the report.
  const TChampGenre& c = table->Genre().Champs[champ];
  const std::uint8_t* p = article + c.Memoire;
  if (c.Forme == FormeChamp::Texte) return LireTexteCourt(p);
  std::uint32_t v = servicesEntier(c, p);
  if (c.Forme == FormeChamp::Reference) {
    TNetGenre* cible = servicesCible(table, c, article);
    std::uint32_t ident = 0;
    if (v != c.Aucun && cible != nullptr && cible->Existe(v) && cible->IdentDeNumero(v, ident)) v = ident;
  }
  return std::to_string(v);
}

// The text of one dump item of the record.
std::string servicesElement(TNetGenre* table, const TElementDump& e, const std::uint8_t* article, bool parIdent) {
  // An item with its own text function receives the whole record and is finished here, before its
  // field is looked up.
  if (e.TexteArticle != nullptr) return Formater(e.Format, {e.TexteArticle(table, article)});
  const TChampGenre& c = table->Genre().Champs[e.Champ];
  const std::uint8_t* p = article + c.Memoire;
  switch (c.Forme) {
    case FormeChamp::Texte: return Formater(e.Format, {LireTexteCourt(p)});
    case FormeChamp::Reel: {
      // Without a text function of its own, the item prints the plain %g form of the number.
      if (e.TexteReel == nullptr) return Formater(e.Format, {servicesReel(p)});
      double v = 0;
      std::memcpy(&v, p, sizeof v);
      return Formater(e.Format, {e.TexteReel(v)});
    }
    case FormeChamp::Semaines:
      return Formater(e.Format, {e.TexteSemaines != nullptr ? e.TexteSemaines(p) : servicesSemaines(p)});
    case FormeChamp::Reference: {
      std::uint32_t v = servicesLire32(p);
      TNetGenre* cible = servicesCible(table, c, article);
      std::uint32_t ident = 0;
      // The ident replaces the number only when the caller asked for idents and the target table
      // can give one; otherwise the raw number is printed.
      if (parIdent && v != c.Aucun && cible != nullptr && cible->IdentDeNumero(v, ident)) v = ident;
      const char* format = e.Format;
      // The wording can depend on the value of another field of the record, the selector. A dump
      // by ident prefers its own set of wordings and falls back to the common set when it has
      // none.
      const std::span<const char* const> formats =
          parIdent && !e.FormatsParIdentSelon.empty() ? e.FormatsParIdentSelon : e.FormatsSelon;
      if (!formats.empty() && c.Selecteur >= 0) {
        const TChampGenre& selecteur = table->Genre().Champs[static_cast<std::size_t>(c.Selecteur)];
        const auto valeur = static_cast<std::uint64_t>(servicesEntier(selecteur, article + selecteur.Memoire));
        // The selector's value is the index: with three wordings, a value of 2 takes the last one,
        // while 3 lies past the end and leaves the item's general format in place.
        if (valeur < formats.size()) format = formats[valeur];
      }
      return Formater(format, {v});
    }
    case FormeChamp::Entier:
      if (e.Texte != nullptr) return Formater(e.Format, {e.Texte(servicesEntier(c, p))});
      // An integer without a text function leaves the switch and is printed as a number by the
      // last return.
      break;
    // Raw bytes are not printed: the format gets an empty text, so just its fixed wording appears.
    case FormeChamp::Octets: return Formater(e.Format, {std::string()});
  }
  return Formater(e.Format, {servicesEntier(c, p)});
}

// The checks of one verifier row of a kind, on the table's current record.
class TVerificationGenre : public TVerificationArticle {
 public:
  // The check keeps a pointer to its row, not a copy, so the row must outlive it. The rows passed
  // in by TNetGenre belong to the kind's declaration.
  TVerificationGenre(TNetGenre* table, const TVerificateurGenre& ligne) : Table(table), Ligne(&ligne) {}

  // Nil means there is nothing to report, which covers both a correct record and one that is
  // already gone. Otherwise the row's own heading is used when it has one, and a sentence built
  // from the row's message or the field's name when it has none.
  TErreur* VerifierArticle(TOptionsVerificationArticle*) override {
    const std::uint32_t numero = Courant();
    if (numero == 0 || Correct(numero)) return nullptr;
    const TGenreTable& g = Table->Genre();
    const TChampGenre& c = g.Champs[Ligne->Champ];
    if (Ligne->Entete != nullptr && Ligne->ChampCite >= 0) return brevanor::Creer<TErreur>(Ligne->Entete + Valeur(numero, Ligne->Champ));
    if (Ligne->Entete != nullptr) return brevanor::Creer<TErreur>(Ligne->Entete + DecrireArticle(Table, numero, 1u));
    return brevanor::Creer<TErreur>(std::string(Ligne->Message != nullptr ? Ligne->Message : c.Nom) +
                          (g.Feminin ? " incorrect pour la " : " incorrect pour le ") + std::string(g.NomGenre()) + " " +
                          DecrireArticle(Table, numero, 1u));
  }

  // The kind's own order corrects the record; one not cured is reported and, when the row
  // says so, deleted.
  TErreur* CorrigerArticle(TOptionsVerificationArticle* etat) override {
    // The flag is cleared before the first exit, so it is false on whichever path the method
    // returns.
    etat->Continuer = false;
    const std::uint32_t numero = Courant();
    if (numero == 0) return nullptr;
    const TGenreTable& g = Table->Genre();
    // The description is taken before anything is changed, since the record may be gone by the
    // time a report is written. The mask 1 picks the record number alone, so record 12 of a kind X
    // reads "X : N°12;".
    const std::string dump = DecrireArticle(Table, numero, 1u);
    // What follows a deletion's report: the dump, or the named field's value when it succeeded.
    const std::string cite =
        Ligne->ChampCite >= 0 ? Valeur(numero, static_cast<std::uint8_t>(Ligne->ChampCite)) : std::string();
    const auto rapportSuppression = [&](bool reussie) {
      return brevanor::Creer<TErreur>(g.TexteDeSuppression(reussie) +
                                      (Ligne->ChampCite < 0 ? dump : reussie ? cite : std::string()));
    };
    // The correcting order is looked up in the kind's declaration, and its form decides below how
    // it is prepared and how its outcome is judged. A row with a correcting function of its own
    // uses that first.
    const TClasseOrdreGenre* l = Ligne->ClasseCorrection != nullptr ? g.Ordre(Ligne->ClasseCorrection) : nullptr;
    if (Ligne->Corriger != nullptr && Table->AllerA(numero)) {
      Ligne->Corriger(Table, numero);
      // A function that corrects by deleting is judged by whether the record still exists, not by
      // a return value, and its report ends the method here.
      if (Ligne->CorrectionParSuppression) return rapportSuppression(!Table->Existe(numero));
    } else if (l != nullptr && Table->AllerA(numero)) {
      TOrdreDBReseauModal* ordre = CreerOrdreGenre(g, Ligne->ClasseCorrection, Table, 0);
      // An order that changes a field gets that field's "none" value, so this correction empties
      // the reference instead of choosing another target.
      if (ordre != nullptr && l->Forme == FormeOrdre::ModifierChamp) ordre->SetCardinal(0, g.Champs[l->Champ].Aucun);
      TResultatParCode* resultat = nullptr;
      const bool reussi = ExecuterOrdreGenre(ordre, &resultat);
      // The result object belongs to this method and is freed unread. The success flag matters
      // only to a deleting order; for other forms the record itself is tested again below.
      Liberer(resultat);
      // A deleting correction reports whether the record went, with its dump.
      if (l->Forme == FormeOrdre::Supprimer) return rapportSuppression(reussi && !Table->Existe(numero));
    }
    // The correction may have taken the record away without being declared as a deletion. There is
    // then nothing left to test or report.
    if (!Table->Existe(numero)) return nullptr;
    // The same test that found the fault decides whether it is cured, whatever the order returned.
    // A cure is silent unless the row has a text for it.
    if (Correct(numero)) {
      if (Ligne->TexteCorrection == nullptr) return nullptr;
      return brevanor::Creer<TErreur>(Ligne->TexteCorrection + dump);
    }
    // The kind's deletion order takes away a record its correction did not cure.
    if (Ligne->ClasseSuppression != nullptr && etat->Avec(OV_AvecCorrection) && Table->AllerA(numero)) {
      // This branch returns in both outcomes, so the stop flag and the "impossible" text further
      // down concern rows without a deletion order, runs without the correction option, or a
      // record that cannot be reached.
      TOrdreDBReseauModal* suppression = CreerOrdreGenre(g, Ligne->ClasseSuppression, Table, 0);
      // An order that acts on a single record needs its number set explicitly. Other forms skip
      // this step, and the row's own preparation comes after it, so it can still adjust the order.
      if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(suppression)) u->SetNumeroCible(numero);
      if (suppression != nullptr && Ligne->PreparerSuppression != nullptr) Ligne->PreparerSuppression(suppression);
      TResultatParCode* resultat = nullptr;
      const bool reussi = ExecuterOrdreGenre(suppression, &resultat);
      Liberer(resultat);
      return rapportSuppression(reussi && !Table->Existe(numero));
    }
    // The stop request is made before the deletion below and stands whether or not that deletion
    // succeeds.
    if (Ligne->ArretSiIncurable) etat->SetArret(true);
    std::string texte = Ligne->TexteIncurable != nullptr
                            ? Ligne->TexteIncurable + dump
                            : std::string(g.Feminin ? "Correction impossible pour la " : "Correction impossible pour le ") +
                                  std::string(g.NomGenre()) + " " + dump;
    // Here the record is deleted directly on the table, without an order, and only when the row
    // asks for it and corrections are allowed. A refusal is added to the report on a new line, and
    // its error object is freed once its message has been copied.
    if (Ligne->SupprimerSiIncurable && etat->Avec(OV_AvecCorrection) && Table->AllerA(numero)) {
      if (TErreur* e = Table->SupprimerArticleCourant()) {
        texte += "\r\n" + e->Message();
        Liberer(e);
      }
    }
    return brevanor::Creer<TErreur>(texte);
  }

 private:
  // The record the table's check stands on; 0 when an earlier correction deleted it.
  std::uint32_t Courant() const {
    // The number 0 serves as "no record" for both callers, which leave at once on it. A table
    // without a cursor gives the same answer.
    void* curseur = Table->Curseur();
    if (curseur == nullptr) return 0;
    const std::uint32_t numero = TypeQo::ArticleCourant(curseur);
    return Table->Existe(numero) ? numero : 0;
  }

  // The text of a field of the record (servicesValeurCitee); empty when it cannot be read.
  std::string Valeur(std::uint32_t numero, std::uint8_t champ) const {
    // The position is saved and restored around the read because Courant takes the record under
    // check from the cursor; leaving the cursor elsewhere would make the next step work on another
    // record. The text is built before the restore, while Article still shows the requested
    // record.
    std::string texte;
    Table->EmpilerPosition();
    if (TypeQo::AllerA(Table->Curseur(), numero)) texte = servicesValeurCitee(Table, champ, Table->Article());
    Table->DepilerPosition();
    return texte;
  }

  // What the decision needs is gathered while the cursor stands on the record, and the decision
  // itself follows once the position is restored. A record that cannot be reached counts as
  // correct, so it is not reported. A row's own test decides alone; otherwise the field is checked
  // as a reference.
  bool Correct(std::uint32_t numero) const {
    const TChampGenre& c = Table->Genre().Champs[Ligne->Champ];
    void* curseur = Table->Curseur();
    std::uint32_t v = 0;
    TNetGenre* cible = nullptr;
    bool valide = true;
    Table->EmpilerPosition();
    const bool trouve = TypeQo::AllerA(curseur, numero);
    if (trouve && Ligne->Correct != nullptr) {
      valide = Ligne->Correct(Table, Table->Article());
    } else if (trouve) {
      v = servicesLire32(Table->Article() + c.Memoire);
      cible = servicesCible(Table, c, Table->Article());
    }
    Table->DepilerPosition();
    if (!trouve) return true;
    if (Ligne->Correct != nullptr) return valide;
    // The "none" value is a fault only in a required field. Another value must name an existing
    // record of the target kind: 57 fails when the target table has no record 57, and also when no
    // target table was found.
    if (v == c.Aucun) return !c.Requise;
    return cible != nullptr && cible->Existe(v);
  }

  TNetGenre* Table;  // not owned: the table owns its checks
  const TVerificateurGenre* Ligne;
};

}  // namespace

// Bit 0 of champs selects the record number, bit 1 the position, bit 2 the ident, and bit 3 + i
// item i of the kind's dump list: 1 | 4 | 8 gives number, ident and the first item. References can
// be described in turn by calling this function on their own tables, with a deeper indentation and
// one level less of depth.
std::string DecrireArticle(TNetGenre* table, std::uint32_t numero, std::uint64_t champs, std::string_view suffixe,
                           std::int32_t retrait, std::int32_t profondeur, bool parIdent) {
  if (table == nullptr) return {};
  const TGenreTable& g = table->Genre();
  const std::string nom(g.NomGenre());
  if (!table->Existe(numero)) return DumpInconnu(nom, numero, retrait, suffixe);
  // The record is copied and the table's position restored before any item is written. The item
  // texts and nested descriptions may move the cursor, even of this same table when a kind refers
  // to itself, and the copy stays unchanged through that.
  std::vector<std::uint8_t> article(g.TailleMemoire);
  table->EmpilerPosition();
  (void)table->AllerA(numero);
  std::memcpy(article.data(), table->Article(), g.TailleMemoire);
  table->DepilerPosition();
  // One bit stands for each of the three fixed items and each dump item: five dump items give
  // eight bits, 0xFF. From 61 items on, the shift would reach 64, which is undefined for a 64-bit
  // value, so the full mask is written directly.
  const std::uint64_t tous = g.Dump.size() + 3 >= 64 ? ~0ull : (1ull << (g.Dump.size() + 3)) - 1;
  // Bits beyond the kind's items are dropped, so a caller may pass all ones for "everything", and
  // a mask that names nothing existing becomes 0, which leaves out the colon in the frame.
  champs &= tous;
  std::vector<std::string> elements;
  const auto choisi = [&](std::size_t k) { return (champs & (1ull << k)) != 0; };
  if (choisi(0)) elements.push_back(Formater("N°%d;", {numero}));
  // A record in memory starts with its position in the first four bytes, followed by its ident in
  // the next four.
  if (choisi(1)) elements.push_back(Formater("Position = %8x;", {servicesLire32(article.data())}));
  if (choisi(2)) elements.push_back(Formater("Ident = %d;", {servicesLire32(article.data() + 4)}));
  for (std::size_t i = 0; i < g.Dump.size(); ++i)
    if (choisi(i + 3)) elements.push_back(servicesElement(table, g.Dump[i], article.data(), parIdent));
  std::vector<std::string> imbriques;
  // The depth counts down with each level: 1 describes the records referred to here, 2 also those
  // they refer to, and 0 stops. A negative depth sets no limit.
  for (std::size_t i = 0; i < g.Dump.size() && profondeur != 0; ++i) {
    if (!choisi(i + 3)) continue;
    const TChampGenre& c = g.Champs[g.Dump[i].Champ];
    TNetGenre* cible = servicesCible(table, c, article.data());
    // ChampsImbriques is both the switch and the mask for the nested description: 0 keeps the
    // reference as a number in the line above, another value selects the items shown for the
    // target.
    if (cible == nullptr || g.Dump[i].ChampsImbriques == 0) continue;
    const std::uint32_t v = servicesLire32(article.data() + c.Memoire);
    if (v == c.Aucun) continue;
    // A reference to a missing record still gets its own line, since the nested call then returns
    // the "inconnu" text.
    imbriques.push_back(DecrireArticle(cible, v, g.Dump[i].ChampsImbriques, {}, retrait + 2, profondeur - 1, parIdent));
  }
  return CadreDump(nom, retrait, champs != 0, elements, suffixe, imbriques);
}

// Record 12 of a kind X with an indentation of 2 gives two spaces and "X N°12 inconnu". The suffix
// follows after a space when there is one.
std::string DumpInconnu(std::string_view nom, std::uint32_t numero, std::int32_t retrait, std::string_view suffixe) {
  std::string texte = servicesAligner("", retrait) + Formater("%s N°%d inconnu", {nom, numero});
  if (!suffixe.empty()) texte += Formater(" %s", {suffixe});
  return texte;
}

// A kind X with the items "N°12;" and "Ident = 4;" gives "X : N°12; Ident = 4;". Empty items are
// skipped along with their space, but the colon depends on champsChoisis alone. The suffix closes
// the first line, and the nested descriptions follow on lines of their own, already indented by
// whoever built them.
std::string CadreDump(std::string_view nom, std::int32_t retrait, bool champsChoisis,
                      const std::vector<std::string>& elements, std::string_view suffixe,
                      const std::vector<std::string>& imbriques) {
  std::string texte = servicesAligner(std::string(nom), retrait);
  if (champsChoisis) {
    texte += " :";
    for (const std::string& e : elements)
      if (!e.empty()) texte += Formater(" %s", {e});
  }
  if (!suffixe.empty()) texte += Formater(" %s", {suffixe});
  for (const std::string& i : imbriques) texte += Formater("\r\n%s", {i});
  return texte;
}

// Gives the records the idents 1 to n in the order of index 1 and returns n, the number of records
// walked. The cursor's position is kept, and a missing table or cursor gives 0.
std::uint32_t RenumeroterIdents(TNetGenre* table) {
  if (table == nullptr || table->Curseur() == nullptr) return 0;
  void* q = table->Curseur();
  table->EmpilerPosition();
  // The record numbers are collected before the first write, so that changing idents cannot
  // disturb the walk that finds the records.
  std::vector<std::uint32_t> numeros;
  for (bool ok = TypeQo::Premier(q, 1); ok; ok = TypeQo::Suivant(q, 1)) numeros.push_back(TypeQo::ArticleCourant(q));
  const std::uint32_t taille = table->Genre().TailleMemoire;
  std::vector<std::uint8_t> article(taille);
  const auto ecrire = [&](std::uint32_t numero, std::uint32_t ident) {
    // The whole record is read back, its ident at offset 4 replaced, and the record written again,
    // which leaves the other fields as they were. A record that cannot be read is skipped, though
    // its ident stays used up.
    if (!TypeQo::LireArticle(q, numero, article.data())) return;
    std::memcpy(article.data() + 4, &ident, 4);
    (void)TypeQo::Modifier(q, numero, article.data());
  };
  // Two passes keep the new idents from meeting each other. Three records first become 0, 1, 2;
  // then, from the last one back, 2 becomes 3, 1 becomes 2 and 0 becomes 1. Going forwards in the
  // second pass, 0 would become 1 while the next record still held 1.
  for (std::size_t i = 0; i < numeros.size(); ++i) ecrire(numeros[i], static_cast<std::uint32_t>(i));
  for (std::size_t i = numeros.size(); i-- > 0;) ecrire(numeros[i], static_cast<std::uint32_t>(i + 1));
  table->DepilerPosition();
  const auto n = static_cast<std::uint32_t>(numeros.size());
  // The highest ident written is n, so the value set here lies just above it: 4 for three records.
  table->SetIdentMax(n + 1);
  return n;
}

// Runs the inherited verification with the checks made from the declaration's rows, then the
// kind's own check of the whole table, and returns at most one error. The caller receives nil when
// neither part found anything.
TErreur* TNetGenre::Verifier(TOptionsVerification* options) {
  // The checks are made on the first verification and kept by the table. Without the test for an
  // existing list, a second run would add them again and report the same fault twice.
  if (!Verificateurs && !Declaration->Verificateurs.empty())
    for (const TVerificateurGenre& ligne : Declaration->Verificateurs)
      AjouterVerificateur(brevanor::Creer<TVerificationGenre>(this, ligne));
  TErreur* erreur = TNetQoZoK::Verifier(options);
  if (Declaration->VerifierTable == nullptr || options == nullptr) return erreur;
  TErreur* propre = Declaration->VerifierTable(this, options);
  // With a single error, that one is returned as it is. With two, the second message is appended
  // to the first on a new line and the second object is freed, so one object is left for the
  // caller to own.
  if (erreur == nullptr || propre == nullptr) return erreur != nullptr ? erreur : propre;
  erreur->SetLeMessage(erreur->Message() + "\r\n" + propre->Message());
  Liberer(propre);
  return erreur;
}

// Runs a single row's check, chosen by its index in the declaration, without touching the table's
// own list. An index past the end gives nil. The temporary list and the check it owns are freed on
// return.
TErreur* TNetGenre::VerifierSelonLigne(std::size_t ligne, TOptionsVerification* options) {
  if (ligne >= Declaration->Verificateurs.size()) return nullptr;
  auto liste = CreerPossede<TCustomVerifiable>(true);  // as the table's own list: it owns the row's check
  liste->Ajouter(brevanor::Creer<TVerificationGenre>(this, Declaration->Verificateurs[ligne]));
  return VerifierAvec(options, liste.get());
}

// Brings one record of another base into this table. The kind's declaration picks the way: no
// merge, a function of its own, a merge by key, or, failing these, the plain copy below. Nil means
// that the record was copied or that there was nothing to do.
TResultat* TNetGenre::FusionnerArticle(void* source, TNetParametresFusion* parametres) {
  if (Declaration->Fusion == FusionGenre::Aucune || source == nullptr || parametres == nullptr) return nullptr;
  if (Declaration->Fusionner != nullptr) return Declaration->Fusionner(this, source, parametres);
  if (Declaration->Fusion == FusionGenre::ParCle) return FusionnerParCle(this, source, parametres);
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  // The declarations are compared by address: both tables must share the very same one, because
  // the buffers and both conversions below follow its layout.
  if (depuis == nullptr || &depuis->Genre() != Declaration || Curseur() == nullptr) return nullptr;
  const TGenreTable& g = *Declaration;
  // The record passes through the network layout because record numbers hold only within their own
  // base: a reference leaves the source as an ident and is turned back into a number of this base.
  // A failure in either direction gives an error naming the source record, and nothing is created.
  std::vector<std::uint8_t> reseau(g.TailleReseau);
  std::vector<std::uint8_t> article(g.TailleMemoire);
  std::string echec;
  // The record as the source base names its references (idents), then as this base does.
  if (!ConvertirVersReseau(g, depuis->GetBase(), source, reseau.data(), &echec) ||
      !ConvertirVersMemoire(g, GetBase(), reseau.data(), article.data(), &echec))
    return brevanor::Creer<TErreur>(Formater("%s N°%d : %s", {std::string(g.NomGenre()), TypeQo::ArticleCourant(source), echec}));
  // Creer fills in the new record's number. It is noted only when the creation returned no result
  // and a number was given, so later references are not led to a record that was not made.
  std::uint32_t numero = 0;
  TResultat* r = Creer(article.data(), numero);
  // The copy is this record's correspondent for the kinds that refer to it.
  if (r == nullptr && numero != 0)
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), numero);
  return r;
}

// The inherited step comes first, and a result from it ends the preparation, so the kind's own
// function then does not run. That function receives a nil source when the other table is not a
// TNetGenre.
TResultat* TNetGenre::AvantFusionTable(TCustomNetTable* source, TNetParametresFusion* parametres) {
  TResultat* r = TNetQoZoK::AvantFusionTable(source, parametres);
  if (r != nullptr || Declaration == nullptr || Declaration->AvantFusion == nullptr) return r;
  return Declaration->AvantFusion(this, dynamic_cast<TNetGenre*>(source), parametres);
}

TResultat* TNetGenre::FinFusionTable(TCustomNetTable* source, TNetParametresFusion* parametres) {
  TResultat* r = TNetQoZoK::FinFusionTable(source, parametres);
  if (Declaration == nullptr || Declaration->ApresFusion == nullptr) return r;
  // The kind's pass runs in every case: what it noted before the merge is let go there.
  TResultat* apres = Declaration->ApresFusion(this, parametres);
  // The first result has priority: the kind's own is returned only when the inherited step gave
  // none, and is freed otherwise, since one result at most goes back to the caller.
  if (r == nullptr) return apres;
  Liberer(apres);
  return r;
}

// The kind's reaction to a change runs before the inherited one, and the value returned is the
// inherited one's alone.
std::int32_t TNetGenre::ApresModificationArticle(std::int32_t genre, std::uint32_t numero) {
  if (Declaration != nullptr && Declaration->ApresChangement != nullptr) Declaration->ApresChangement(this, genre, numero);
  return TNetQoZoK::ApresModificationArticle(genre, numero);
}

}  // namespace brevanor
