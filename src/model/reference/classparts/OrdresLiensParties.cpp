/*
 * Builds and runs the orders that link and unlink the parts of classes, and serves the window
 * commands that use them. A link between two parts is kept as two records, one for each direction,
 * so linking goes through both. The two order classes carry part numbers in memory and idents in a
 * request; ErreurConversion records one that does not convert, and Traiter then refuses the order.
 * The free functions wrap these orders and the link kind's own rows, passing a result back through
 * resultat. The window commands at the end apply them to a selection.
 */
#include "model/reference/classparts/OrdresLiensParties.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "containers/ArraysValeurs.h"
#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

// The position in this list is the index used elsewhere: Construire, Traiter and the {0, 1} of the
// serialisation count on the two part numbers being first, then Obligatoire, then
// CreationManuelle.
constexpr TProprieteDeclaree lierPartiesProprietes[] = {
    {"NumeroPartie1", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroPartie2", "CARDINAL", tkInteger, nullptr, true, -1},
    {"Obligatoire", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"CreationManuelle", "BOOLEAN", tkEnumeration, nullptr, true, -1},
};
constexpr TProprieteDeclaree lierPartieProprietes[] = {
    {"NumeroPartie", "CARDINAL", tkInteger, nullptr, true, -1},
    {"Obligatoire", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"CreationManuelle", "BOOLEAN", tkEnumeration, nullptr, true, -1},
};

TNetQo* lierTableParties(TNetBase* base) {
  auto* t = base != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom("PARTIEDECLASSE")) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// A part number as its ident (versIdent) or the reverse; 0 when it does not convert.
std::uint32_t lierConvertir(TNetBase* base, std::uint32_t valeur, bool versIdent) {
  TNetQo* t = lierTableParties(base);
  std::uint32_t r = 0;
  // 0 serves both as no part and as failure, so a part number of 0 also counts as one that does
  // not convert.
  if (valeur == 0 || t == nullptr || !(versIdent ? t->IdentDeNumero(valeur, r) : t->NumeroDIdent(valeur, r))) return 0;
  return r;
}

// The published part numbers given, as idents while the request is written, as numbers
// once it is read; one that does not convert sets the mark.
template <typename Ecrire>
void lierEcrireConvertis(TOrdreDBReseauModal* o, std::initializer_list<std::int32_t> indices, Ecrire ecrire) {
  // Keeps the numbers while the slots hold idents, so the order is usable locally once written.
  // Parts 12 and 15 with idents 900 and 903 go out as 900 and 903, then the slots hold 12 and 15
  // again.
  std::vector<std::uint32_t> numeros;
  for (std::int32_t i : indices) {
    numeros.push_back(o->GetCardinal(i));
    const std::uint32_t ident = lierConvertir(o->Base(), numeros.back(), true);
    if (ident == 0) o->SetErreurConversion(true);
    o->SetCardinal(i, ident);
  }
  ecrire();
  std::size_t k = 0;
  for (std::int32_t i : indices) o->SetCardinal(i, numeros[k++]);
}

void lierLireConvertis(TOrdreDBReseauModal* o, std::initializer_list<std::int32_t> indices) {
  for (std::int32_t i : indices) {
    const std::uint32_t numero = lierConvertir(o->Base(), o->GetCardinal(i), false);
    if (numero == 0) o->SetErreurConversion(true);
    o->SetCardinal(i, numero);
  }
}

// Runs a row's order of the link kind on the table; nil when the kind has no such row.
TOrdreDBReseauModal* lierOrdre(TNetQo* table, std::string_view classe, std::uint8_t mode,
                               TArrayOfNumero* tableau = nullptr) {
  return CreerOrdreGenre(GenreRelationPartiesDeClasse, classe, table, mode, tableau);
}

const char* lierClasseDrapeau(bool manuelle, bool tableau) {
  if (manuelle)
    return tableau ? "TOrdreModifierCreationManuelleTableauRelationsPartiesDeClasse"
                   : "TOrdreModifierCreationManuelleRelationPartiesDeClasse";
  return tableau ? "TOrdreModifierObligatoireTableauRelationsPartiesDeClasse"
                 : "TOrdreModifierObligatoireRelationPartiesDeClasse";
}

std::string lierTexte(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TOrdreLierLesParties, TOrdreDBReseauModal, ::brevanor::TClasse, lierPartiesProprietes)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreLierLaPartieAuxParties, TOrdreDBReseauModal, ::brevanor::TClasse, lierPartieProprietes)

// ---------------------------------------------------------------------------
// Linking two parts

TOrdreLierLesParties::TOrdreLierLesParties(TNetQo* table, std::uint32_t p1, std::uint32_t p2, bool obligatoire,
                                           bool manuelle, std::uint8_t mode)
    : TOrdreDBReseauModal(table, mode), P1(p1), P2(p2), Obligatoire(obligatoire), Manuelle(manuelle) {}

// Copies the constructor's values into the published slots. From there on Traiter and the
// serialisation read the slots, so a change to P1 or P2 after this would have no effect on them.
void TOrdreLierLesParties::Construire() {
  TOrdreDBReseauModal::Construire();
  SetCardinal(0, P1);
  SetCardinal(1, P2);
  SetBooleen(2, Obligatoire);
  SetBooleen(3, Manuelle);
}

void TOrdreLierLesParties::SerialiserModeRequete(IFormatter* f) {
  lierEcrireConvertis(this, {0, 1}, [&] { TOrdreDBReseauModal::SerialiserModeRequete(f); });
}

void TOrdreLierLesParties::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeRequete(f);
  lierLireConvertis(this, {0, 1});
}

// Writes both directions of the link, updating a record that exists and creating one that does
// not. With 12 and 15, where 12 to 15 exists as record 40 and the reverse does not, the first pass
// sets the two flags of 40 and the second creates 15 to 12. A null result means that nothing had
// to be reported.
TResultat* TOrdreLierLesParties::Traiter() {
  const std::uint32_t p1 = GetCardinal(0), p2 = GetCardinal(1);
  const auto obligatoire = static_cast<std::uint8_t>(GetBooleen(2)), manuelle = static_cast<std::uint8_t>(GetBooleen(3));
  // The slots may hold 0 after a failed conversion, so this comes before any lookup of the parts.
  if (ErreurConversion) return TraiterForme(ModuleRelationPartiesDeClasse, 5, NumeroAucun, [this] { ControlerConversion(); });
  TNetBase* base = Base();
  IRessourcesClasses* classes = RessourcesClasses(base);
  // A part with itself, or two parts of different classes, makes no link and raises no error.
  // Without the class resources the classes are not compared.
  if (p1 == p2 || (classes != nullptr && classes->ClasseDePartie(p1) != classes->ClasseDePartie(p2))) return nullptr;
  TResultatParCode* cumul = nullptr;
  TResultat* r = TraiterForme(ModuleRelationPartiesDeClasse, 5, NumeroAucun, [&] {
    TNetGenre* t = TRelationPartiesDeClasse::Table(base);
    if (t == nullptr) LeverErreurParCode(5, NumeroAucun);
    // All or nothing: the first failure ends the order, whose path undoes the rest.
    for (const auto& [a, b] : {std::pair{p1, p2}, std::pair{p2, p1}}) {
      if (const std::uint32_t n = TRelationPartiesDeClasse::Numero(base, a, b); n != 0) {
        for (const auto& [classe, valeur] :
             {std::pair{lierClasseDrapeau(false, false), obligatoire}, std::pair{lierClasseDrapeau(true, false), manuelle}}) {
          // A unit order works on the table's current record, and the order run just before may
          // have moved the cursor, so it is set again for each flag.
          if (!t->AllerA(n)) LeverErreurParCode(4, NumeroAucun);
          auto* o = static_cast<TOrdreDBReseauUnitaire*>(lierOrdre(t, classe, Mode));
          o->SetCardinal(0, valeur);
          if (!o->ExecuterEnLocalSurEtCumuler(n, cumul, ModuleRelationPartiesDeClasse, 4, NumeroAucun)) return;
        }
        continue;
      }
      TypeRelationPartiesDeClasse modele;
      modele.Partie1 = a;
      modele.Partie2 = b;
      modele.Obligatoire = obligatoire;
      modele.CreationManuelle = manuelle;
      auto* o = static_cast<TOrdreGenreCreation*>(lierOrdre(t, "TOrdreCreerRelationPartiesDeClasseSurModele", Mode));
      // The creation order takes its model as raw bytes, so the structure must stay a plain
      // copyable record with the layout that the kind expects.
      const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
      o->Modele.assign(p, p + sizeof modele);
      // The outcome is read from cumul, not from the return value: a new object there, or an error
      // in the existing one, stops the order.
      TResultatParCode* avant = cumul;
      (void)o->ExecuterEnLocalEtCumuler(0, cumul, ModuleRelationPartiesDeClasse, 5, NumeroAucun);
      if (cumul != avant || (cumul != nullptr && cumul->EstErreur())) return;
    }
  });
  // A result from TraiterForme replaces what was gathered, so cumul has to be freed; otherwise
  // cumul is returned, null when it gathered nothing.
  if (r != nullptr) {
    Liberer(cumul);
    return r;
  }
  return cumul;
}

// ---------------------------------------------------------------------------
// Linking a part to several

TOrdreLierLaPartieAuxParties::TOrdreLierLaPartieAuxParties(TNetQo* table, std::uint32_t partie,
                                                           std::vector<std::uint32_t> parties, bool obligatoire,
                                                           bool manuelle, std::uint8_t mode)
    : TOrdreDBReseauModal(table, mode),
      TableauPartiesDeClasse(std::move(parties)),
      Partie(partie),
      Obligatoire(obligatoire),
      Manuelle(manuelle) {}

void TOrdreLierLaPartieAuxParties::Construire() {
  TOrdreDBReseauModal::Construire();
  SetCardinal(0, Partie);
  SetBooleen(1, Obligatoire);
  SetBooleen(2, Manuelle);
}

// Request layout: the properties, the count, then one ident per part. The list itself keeps its
// numbers, so nothing in it has to be restored after writing. A part without ident is written as
// 0, which keeps the count true.
void TOrdreLierLaPartieAuxParties::SerialiserModeRequete(IFormatter* f) {
  lierEcrireConvertis(this, {0}, [&] { TOrdreDBReseauModal::SerialiserModeRequete(f); });
  (void)f->EcrireCardinal(static_cast<std::uint32_t>(TableauPartiesDeClasse.size()));
  for (std::uint32_t p : TableauPartiesDeClasse) {
    const std::uint32_t ident = lierConvertir(Base(), p, true);
    if (ident == 0) ErreurConversion = true;
    (void)f->EcrireCardinal(ident);
  }
}

void TOrdreLierLaPartieAuxParties::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeRequete(f);
  lierLireConvertis(this, {0});
  std::uint32_t nombre = 0;
  if (f->LireCardinal(nombre) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  platform::TFlux* flux = f->GetFlux();
  // Checks the count against the bytes left before the loop starts: 3 parts need 12 bytes, so 8
  // left is a read error. The product is taken in 64 bits, as a count of 0x40000000 times 4 would
  // wrap to 0 in 32.
  if (flux != nullptr && static_cast<std::int64_t>(nombre) * 4 > flux->Taille() - flux->Position())
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  // Gathered aside, so a read that throws leaves the order's list untouched.
  std::vector<std::uint32_t> parties;
  for (std::uint32_t i = 0; i < nombre; ++i) {
    std::uint32_t ident = 0;
    if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
    const std::uint32_t numero = lierConvertir(Base(), ident, false);
    if (numero == 0) ErreurConversion = true;
    parties.push_back(numero);
  }
  TableauPartiesDeClasse = std::move(parties);
}

// Runs one two-part order for each part of the list and goes on after a refusal, gathering the
// results in cumul, whereas the two-part order stops at its first one. An empty list gives null.
TResultat* TOrdreLierLaPartieAuxParties::Traiter() {
  if (ErreurConversion) return TraiterForme(ModuleRelationPartiesDeClasse, 5, NumeroAucun, [this] { ControlerConversion(); });
  TResultatParCode* cumul = nullptr;
  for (std::uint32_t p : TableauPartiesDeClasse) {
    auto* o = brevanor::Creer<TOrdreLierLesParties>(TableOrdre, GetCardinal(0), p, GetBooleen(1), GetBooleen(2), Mode);
    (void)o->ExecuterEnLocalEtCumuler(cumul, ModuleRelationPartiesDeClasse, 5, NumeroAucun);
  }
  return cumul;
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerRelationPartiesDeClasse(TNetBase* base, const TypeRelationPartiesDeClasse& modele,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  auto* o = static_cast<TOrdreGenreCreation*>(
      lierOrdre(TRelationPartiesDeClasse::Table(base), "TOrdreCreerRelationPartiesDeClasseSurModele", mode));
  // A missing row leaves o null, which is handed on to ExecuterOrdreGenre to answer. The model
  // describes one direction, so this call asks for one record, where LierLesParties takes care of
  // both.
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterOrdreGenre(o, resultat);
}

bool SupprimerRelationPartiesDeClasseCourante(TNetBase* base, bool forcer, TResultatParCode** resultat,
                                              std::uint8_t mode) {
  // Slot 0 of the deletion is forcer. The record removed is the table's current one, so the caller
  // positions it first.
  TOrdreDBReseauModal* o = lierOrdre(TRelationPartiesDeClasse::Table(base), "TOrdreSupprimerRelationPartiesDeClasse", mode);
  if (o != nullptr) o->SetBooleen(0, forcer);
  return ExecuterOrdreGenre(o, resultat);
}

bool SupprimerTableauDeRelationsPartiesDeClasse(TNetBase* base, const std::vector<std::uint32_t>& liens,
                                                TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TArrayOfNumero> tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : liens) tableau->Ajouter(n);
  return ExecuterOrdreGenre(lierOrdre(TRelationPartiesDeClasse::Table(base),
                                      "TOrdreSupprimerTableauDeRelationsPartiesDeClasse", mode, tableau.get()),
                            resultat);
}

bool DelierLesParties(TNetBase* base, std::uint32_t p1, std::uint32_t p2, TResultatParCode** resultat,
                      std::uint8_t mode) {
  // Cleared first, because with no link between the parts no order runs and nothing else would
  // write it; that case counts as success.
  if (resultat != nullptr) *resultat = nullptr;
  const std::vector<std::uint32_t> liens = TRelationPartiesDeClasse::RelationsEntreParties(base, p1, p2);
  return liens.empty() || SupprimerTableauDeRelationsPartiesDeClasse(base, liens, resultat, mode);
}

bool ModifierDrapeauRelationCourante(TNetBase* base, bool manuelle, bool valeur, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  TOrdreDBReseauModal* o = lierOrdre(TRelationPartiesDeClasse::Table(base), lierClasseDrapeau(manuelle, false), mode);
  if (o != nullptr) o->SetCardinal(0, valeur ? 1 : 0);
  return ExecuterOrdreGenre(o, resultat);
}

bool ModifierDrapeauRelation(TNetBase* base, std::uint32_t lien, bool manuelle, bool valeur,
                             TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TRelationPartiesDeClasse::Table(base);
  // The record has to become current, since the change below works on the current one. If it
  // cannot, the result carries code 3 and the link's number.
  if (t == nullptr || !t->AllerA(lien)) {
    if (resultat != nullptr) *resultat = brevanor::Creer<TResultatParCode>(ModuleRelationPartiesDeClasse, 3u, lien);
    return false;
  }
  return ModifierDrapeauRelationCourante(base, manuelle, valeur, resultat, mode);
}

bool ModifierDrapeauTableauRelations(TNetBase* base, const std::vector<std::uint32_t>& liens, bool manuelle,
                                     bool valeur, TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TArrayOfNumero> tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : liens) tableau->Ajouter(n);
  TOrdreDBReseauModal* o =
      lierOrdre(TRelationPartiesDeClasse::Table(base), lierClasseDrapeau(manuelle, true), mode, tableau.get());
  if (o != nullptr) o->SetCardinal(0, valeur ? 1 : 0);
  return ExecuterOrdreGenre(o, resultat);
}

bool ModifierDrapeauLien(TNetBase* base, std::uint32_t p1, std::uint32_t p2, bool manuelle, bool valeur,
                         TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  const std::vector<std::uint32_t> liens = TRelationPartiesDeClasse::RelationsEntreParties(base, p1, p2);
  return liens.empty() || ModifierDrapeauTableauRelations(base, liens, manuelle, valeur, resultat, mode);
}

bool LierLesParties(TNetBase* base, std::uint32_t p1, std::uint32_t p2, bool obligatoire, bool manuelle,
                    TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TRelationPartiesDeClasse::Table(base);
  return ExecuterOrdreGenre(
      t != nullptr ? brevanor::Creer<TOrdreLierLesParties>(t, p1, p2, obligatoire, manuelle, mode) : nullptr, resultat);
}

bool LierLaPartieAuxParties(TNetBase* base, std::uint32_t partie, const std::vector<std::uint32_t>& parties,
                            bool obligatoire, bool manuelle, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TRelationPartiesDeClasse::Table(base);
  return ExecuterOrdreGenre(
      t != nullptr ? brevanor::Creer<TOrdreLierLaPartieAuxParties>(t, partie, parties, obligatoire, manuelle, mode)
                   : nullptr,
      resultat);
}

// ---------------------------------------------------------------------------
// Commands of the class-parts window

std::vector<std::uint32_t> PartiesDeLaSelection(TNetBase* base, const std::vector<TComposanteGroupe>& selection) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  std::vector<std::uint32_t> parties;
  // Keeps the order of first meeting and drops repeats: part 8 followed by a class with parts 7
  // and 8 gives 8, 7.
  const auto ajouter = [&](std::uint32_t p) {
    if (std::find(parties.begin(), parties.end(), p) == parties.end()) parties.push_back(p);
  };
  for (const auto& [genre, numero] : selection) {
    if (genre == GenrePartieDeClasse) ajouter(numero);
    if (genre == GenreClasse && classes != nullptr)
      for (std::uint32_t p : classes->PartiesDeClasse(numero)) ajouter(p);
  }
  return parties;
}

std::string TexteBilanLiens(TNetBase* base, const std::vector<TObstacleLien>& obstacles, std::int32_t& choix,
                            std::string& libelleCase) {
  choix = 0;
  libelleCase.clear();
  if (obstacles.empty()) return {};
  // These two facts choose the wording and choix: 1 for groups only, 2 for courses only, 3
  // otherwise. RetablirLiensDesParties reads choix back to know what to extract.
  const bool groupes = std::any_of(obstacles.begin(), obstacles.end(), [](const TObstacleLien& o) { return o.Groupe != 0; });
  const bool cours = std::any_of(obstacles.begin(), obstacles.end(), [](const TObstacleLien& o) { return o.Cours != 0; });
  std::string texte = lierTexte("WinAffPartieDeClasseLesLiensPossiblesRetablis") + "\r\n";
  if (groupes && !cours) {
    texte += lierTexte("WinAffPartieDeClasseLiensInchanges1");
    libelleCase = lierTexte("WinAffPartieDeClasseExtraireGroupes");
    choix = 1;
  } else if (cours && !groupes) {
    texte += lierTexte("WinAffPartieDeClasseLiensInchanges2");
    libelleCase = lierTexte("WinAffPartieDeClasseExtrireCours");
    choix = 2;
  } else {
    texte += lierTexte("WinAffPartieDeClasseLiensInchanges");
    libelleCase = lierTexte("WinAffPartieDeClasseExtraireGroupesEtCours");
    choix = 3;
  }
  // The distinct unordered pairs, in the order met.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> paires;
  for (const TObstacleLien& o : obstacles) {
    const auto paire = std::minmax(o.Partie1, o.Partie2);
    if (std::find(paires.begin(), paires.end(), std::pair{paire.first, paire.second}) == paires.end())
      paires.emplace_back(o.Partie1, o.Partie2);
  }
  // With six entries or more the pairs are not spelled out and the sentence ends there. With five
  // or fewer each gets a line naming its two parts.
  if (paires.size() >= 6) return texte + ".\r\n";
  IRessourcesClasses* classes = RessourcesClasses(base);
  const auto nom = [&](std::uint32_t p) { return classes != nullptr ? classes->Nom(GenrePartieDeClasse, p, 2) : std::string(); };
  texte += " :\r\n";
  for (const auto& [a, b] : paires)
    texte += "\r\n\t" + nom(a) + " " + lierTexte("WinAffPartieDeClasseEt") + " " + nom(b);
  return texte;
}

// Compares each part of the selection with the other parts of its class, links or unlinks the pair
// where the rules below ask for it, then shows the obstacles met and offers to extract the groups
// or courses behind them. Nothing is changed before the user confirms.
void RetablirLiensDesParties(TNetBase* base, IFenetrePartiesDeClasse& fenetre) {
  const std::vector<TComposanteGroupe> selection = fenetre.Selection();
  if (selection.empty() || !fenetre.Confirmer(lierTexte("WinAffPartieDeClasseConfimerLiens"))) return;
  IRessourcesClasses* classes = RessourcesClasses(base);
  std::vector<TObstacleLien> obstacles;
  for (std::uint32_t q : PartiesDeLaSelection(base, selection)) {
    if (classes == nullptr) break;
    for (std::uint32_t r : classes->PartiesDeClasse(classes->ClasseDePartie(q))) {
      if (r == q) continue;
      TResultatParCode* resultat = nullptr;
      // Read again for each pair: when two selected parts are met a second time, with q and r
      // swapped, the first turn may already have linked or unlinked them.
      const bool liees = TRelationPartiesDeClasse::SontPartiesLiees(base, q, r);
      // With students managed, links are only removed, and only those whose Obligatoire is 0.
      // Otherwise parts of one partition are unlinked, and unlinked parts of two partitions are
      // linked if LienPossible allows it, with Obligatoire false and CreationManuelle true.
      // Obstacles are gathered in this last case alone.
      if (classes->GereEleves()) {
        TypeRelationPartiesDeClasse lien;
        if (liees && TRelationPartiesDeClasse::Lire(base, TRelationPartiesDeClasse::Numero(base, q, r), lien) &&
            lien.Obligatoire == 0)
          (void)DelierLesParties(base, q, r, &resultat);
      } else if (classes->PartitionDePartie(q) == classes->PartitionDePartie(r)) {
        (void)DelierLesParties(base, q, r, &resultat);
      } else if (!liees && TRelationPartiesDeClasse::LienPossible(base, q, r, &obstacles)) {
        (void)LierLesParties(base, q, r, false, true, &resultat);
      }
      // A refusal leaves the pair as it was; the report lists the obstacles only.
      Liberer(resultat);
    }
  }
  fenetre.ActualiserAffichages();
  if (obstacles.empty()) {
    fenetre.Informer(lierTexte("WinAffPartieDeClasseTousLesLiensRetablis"));
    return;
  }
  std::int32_t choix = 0;
  std::string libelleCase;
  const std::string texte = TexteBilanLiens(base, obstacles, choix, libelleCase);
  if (!fenetre.InformerAvecCase(texte, libelleCase)) return;
  // Sets, because one group or course can block several pairs and is to be extracted once.
  std::set<std::uint32_t> groupes, cours;
  for (const TObstacleLien& o : obstacles) {
    if (o.Groupe != 0) groupes.insert(o.Groupe);
    if (o.Cours != 0) cours.insert(o.Cours);
  }
  if (choix == 1 || choix == 3) fenetre.ExtraireGroupes({groupes.begin(), groupes.end()});
  if (choix == 2 || choix == 3) fenetre.ExtraireCours({cours.begin(), cours.end()});
  // Groups are listed only when they alone were in the way; with both, the list shown is that of
  // courses.
  fenetre.AfficherListe(choix == 1 ? "GROUPE" : "COURS");
}

void SupprimerElevesDesParties(TNetBase* base, IFenetrePartiesDeClasse& fenetre) {
  const std::vector<TComposanteGroupe> selection = fenetre.Selection();
  const std::vector<std::uint32_t> parties = PartiesDeLaSelection(base, selection);
  if (parties.empty()) return;
  // Only the wording of the question depends on this; the parts handed to SupprimerEleves are the
  // same.
  const bool avecClasse = std::any_of(selection.begin(), selection.end(),
                                      [](const TComposanteGroupe& s) { return s.first == GenreClasse; });
  if (!fenetre.Confirmer(lierTexte(avecClasse ? "WinAffPartieDeClasseConfimerSuppressionElevesParties"
                                              : "WinAffPartieDeClasseConfimerSuppressionElevesParties2")))
    return;
  fenetre.SupprimerEleves(parties);
  fenetre.ActualiserAffichages();
}

void InitialiserOrdresLiensParties() {
  // Both orders are built directly with Creer rather than through lierOrdre's lookup by class
  // name, and are registered here as classes in their own right.
  EnregistrerClasse(TOrdreLierLesParties::ClasseStatique());
  EnregistrerClasse(TOrdreLierLaPartieAuxParties::ClasseStatique());
}

}  // namespace brevanor
