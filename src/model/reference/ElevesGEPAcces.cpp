// The accessors of the GEP-student table, the completion of records of older layouts, the
// merge, the text dump and the procedures.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/Regimes.h"
#include "model/administration/Villes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ParametresModele.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Pays.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/ElevesGEP.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TEg = TypeEleveGEP;

using TServicesElevesGEPEtat = TEtatsParBase<TServicesElevesGEP>;
// Only the address of this byte counts: it is the key under which ServicesElevesGEP finds its
// state, so it must stay one distinct object, whatever its value.
const char egaCle = 0;

// The record is reset before any test can fail, so after a null table or a missing number the
// caller holds a default record and not what was there before. DansEtablissements ignores the
// answer and relies on this.
bool egaLire(TNetGenre* t, std::uint32_t n, TEg& e) {
  e = TEg{};
  return t != nullptr && t->Existe(n) && TypeQo::LireArticle(t->Curseur(), n, &e);
}

// Answers 0 when there is no table, no cursor or no longer a record under the current number.
// Callers take 0 as no current student.
std::uint32_t egaCourant(TNetBase* base) {
  TNetGenre* t = TEleveGEP::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return t->Existe(n) ? n : 0;
}

// A number as an ident of its kind when asked.
std::uint32_t egaReference(TNetBase* base, const char* genre, std::uint32_t n, bool parIdent) {
  // 0 stands for no reference and is left as it is, without looking up the table of its kind.
  return parIdent && n != 0 ? TNetQo::IdentDeNumeroDe(TableDuGenre(base, genre), n) : n;
}

// Any non-zero Sexe gives the female label. With parIdent the town and the country are written as
// idents in place of the numbers; the country of birth is not part of this text.
std::string egaTexteNaissance(TNetBase* base, const TEg& e, bool parIdent) {
  std::string sexe;
  TraduireCle(e.Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM", sexe);
  return Formater("Date = %s; VilleNaissance = %d; NumeroPaysNat = %d; Sexe = %s;",
                  {DateCourteDump(e.Date), egaReference(base, "VILLE", e.VilleNaissance, parIdent),
                   egaReference(base, "PAYS", e.PaysNat, parIdent), sexe});
}

// The text of US-ASCII letters in upper case that a name compares as.
std::string egaAsciiMajuscules(std::string_view texte) {
  // 20127 is the US-ASCII code page. A text whose conversion gives no result is compared as an
  // empty one.
  std::string ascii = platform::Utf16VersPageDeCode(platform::VersUtf16(texte), 20127).value_or(std::string());
  // Only a to z are shifted, so the outcome does not depend on the locale: "a" (97) becomes "A"
  // (65), while figures, hyphens and spaces stay.
  for (char& c : ascii)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return ascii;
}

// The field of a year field's name (as "InfosScolarite0.Regime"), or the field of that name.
std::int32_t egaChamp(std::string_view champ) { return GenreEleveGEP.Champ(champ); }

// Reads four bytes at the field's offset in the record, so the field must be a 32-bit one such as
// a reference; a text, a flag or a date would give meaningless bytes. memcpy keeps the read valid
// whatever the field's alignment.
std::uint32_t egaValeur(const TEg& e, const TChampGenre& c) {
  std::uint32_t v = 0;
  std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&e) + c.Memoire, 4);
  return v;
}

}  // namespace

// The state is held per context and base number, and a reference to it is returned, so a caller
// installs its function by assigning to the member. ApresLectureEleveGEP looks it up with the same
// pair.
TServicesElevesGEP& ServicesElevesGEP(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesElevesGEPEtat::Obtenir(contexte, &egaCle, numeroBase);
}

// The table is looked up by the kind's name at each call. The answer can be null, which several
// methods below test before using it.
TNetGenre* TEleveGEP::Table(TNetBase* base) { return TableDuGenre(base, GenreEleveGEP.Nom); }

// Both blocks are emptied first, then given the regimes that stand for none in this base. Those
// are numbers of real articles that depend on the base, so a plain zeroed block is not enough. The
// year kinds serve as indexes into Annees and must stay below its size of 2.
void TEleveGEP::InitialiserAnnees(TNetBase* base, TypeEleveGEP& article) {
  for (TypeAnneeEleveGEP& a : article.Annees) a = TypeAnneeEleveGEP{};
  for (std::uint8_t k : GenresAnneeEleveGEP) {
    article.Annees[k].Regime = TRegime::NumeroVide(base);
    article.Annees[k].RegimeSortie = TRegimeSortie::NumeroVide(base);
  }
}

TypeEleveGEP TEleveGEP::InitialiserArticle(TNetBase* base) {
  TEg e;
  InitialiserAnnees(base, e);
  e.IdPrv = -1;
  return e;
}

bool TEleveGEP::Existe(TNetBase* base, std::uint32_t eleve) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(eleve);
}

std::uint32_t TEleveGEP::GetIdent(TNetBase* base, std::uint32_t eleve) { return TNetQo::IdentDeNumeroDe(Table(base), eleve); }

std::uint32_t TEleveGEP::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TEleveGEP::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  // The number is tested first, so the table is used only once a student was found.
  return n != 0 && Table(base)->AllerA(n);
}

bool TEleveGEP::ChercherParNomPrenomDate(TNetBase* base, std::string_view nom, std::string_view prenom, double date) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // The key is a whole record in which only the three fields of index 3 are filled. The names are
  // cut as the stored ones are: a surname of 30 characters is looked up by its first 25.
  TEg cle;
  EcrireTexteCourt(&cle.Nom, LargeurNomEleveGEP, platform::PremiersCaracteres(nom, LargeurNomEleveGEP));
  EcrireTexteCourt(&cle.Prenom, LargeurNomEleveGEP, platform::PremiersCaracteres(prenom, LargeurNomEleveGEP));
  cle.Date = date;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

namespace {
// The first student of that exact text in a one-field index (a snapshot of its order).
bool egaChercherTexte(TNetBase* base, std::int32_t index, std::string_view champ, std::string_view texte,
                      std::uint32_t largeur) {
  // The index only gives the order of the walk, hence which student wins when several share the
  // text; the match itself is an exact comparison, case included, on each record read. An empty
  // text is compared like any other and finds the first student whose field is empty.
  TNetGenre* t = TEleveGEP::Table(base);
  const std::string cherche = platform::PremiersCaracteres(texte, largeur);
  // The position is used without a test, so champ must be a declared field of the kind; the two
  // callers pass fixed names.
  const TChampGenre& c = GenreEleveGEP.Champs[static_cast<std::size_t>(egaChamp(champ))];
  for (std::uint32_t n : NumerosSelonIndex(t, index)) {
    TEg e;
    if (egaLire(t, n, e) && LireTexteCourt(reinterpret_cast<const std::uint8_t*>(&e) + c.Memoire) == cherche)
      return t->AllerA(n);
  }
  return false;
}
}  // namespace

bool TEleveGEP::ChercherParNumeroDansEtablissement(TNetBase* base, std::string_view numero) {
  return egaChercherTexte(base, 4, "NumeroDansEtablissement", numero, LargeurNumeroDansEtablissementEleveGEP);
}

bool TEleveGEP::ChercherParNumeroNational(TNetBase* base, std::string_view numero) {
  return egaChercherTexte(base, 6, "NumeroNational", numero, LargeurNumeroNationalEleveGEP);
}

// The search by number moves the table's position before the comparison, so a false answer can
// still leave another student current. With the number found, a matching surname and birth date
// but a different first name score 2 and the student is recognised; the surname alone scores 1 and
// is refused.
bool TEleveGEP::Reconnaitre(TNetBase* base, std::string_view numero, std::string_view nom, std::string_view prenom,
                            double date) {
  if (!ChercherParNumeroDansEtablissement(base, numero)) return false;
  TEg e;
  if (!egaLire(Table(base), egaCourant(base), e)) return false;
  std::uint32_t score = 0;
  // The given name is cut to the stored width before comparing; otherwise a name longer than 25
  // characters could not match its own stored form.
  if (egaAsciiMajuscules(LireTexteCourt(&e.Nom)) ==
      egaAsciiMajuscules(platform::PremiersCaracteres(nom, LargeurNomEleveGEP)))
    ++score;
  if (egaAsciiMajuscules(LireTexteCourt(&e.Prenom)) ==
      egaAsciiMajuscules(platform::PremiersCaracteres(prenom, LargeurNomEleveGEP)))
    ++score;
  // Dates are compared exactly: a time of day present on one side only loses the point, while two
  // dates of 0 count as a match.
  if (e.Date == date) ++score;
  return score >= 2;
}

std::string TEleveGEP::GetNumeroDansEtablissement(TNetBase* base, std::uint32_t eleve) {
  TEg e;
  return egaLire(Table(base), eleve, e) ? LireTexteCourt(&e.NumeroDansEtablissement) : std::string();
}

bool TEleveGEP::LireArticle(TNetBase* base, std::uint32_t eleve, TypeEleveGEP& article) {
  return egaLire(Table(base), eleve, article);
}

// A student without exit date, or no current student, answers false. The comparison is strict:
// with an exit at 45000, the date 45000 answers false and 45001 true. When the date is 0 and the
// base has no context, the date stays 0.
bool TEleveGEP::Sorti(TNetBase* base, double date) {
  TEg e;
  if (!egaLire(Table(base), egaCourant(base), e) || e.DateSortieEtablissement == 0) return false;
  if (date == 0 && base->Contexte() != nullptr) date = base->Contexte()->Maintenant();
  return e.DateSortieEtablissement < date;
}

// The division's establishment is compared with each one of the list in turn. For a student
// without division and sansDivision true, trouve is simply the first of the list, not an
// establishment the student is tied to. An empty or null list answers false with trouve at 0.
bool TEleveGEP::DansEtablissements(TNetBase* base, const std::vector<std::uint32_t>* etablissements, bool sansDivision,
                                   std::uint32_t& trouve) {
  trouve = 0;
  if (etablissements == nullptr) return false;
  TEg e;
  (void)egaLire(Table(base), egaCourant(base), e);
  for (std::uint32_t etablissement : *etablissements) {
    const bool dedans = e.DivisionGEP == TDivisionGEP::NumeroVide()
                            ? sansDivision
                            : TDivisionGEP::Existe(base, e.DivisionGEP) &&
                                  TDivisionGEP::GetEtablissement(base, e.DivisionGEP) == etablissement;
    if (dedans) {
      trouve = etablissement;
      return true;
    }
  }
  return false;
}

void TEleveGEP::MarquerCourant(TNetBase* base, bool marque) {
  TNetGenre* t = Table(base);
  const std::uint32_t n = egaCourant(base);
  if (n == 0) return;
  // The mark is set in the table's own record in memory, then written back through the cursor,
  // with no order built. The test on egaCourant above ensures that the table and its cursor exist
  // here.
  reinterpret_cast<TEg*>(t->Article())->Marque = marque ? 1 : 0;
  (void)TypeQo::EcrireCourant(t->Curseur());
}

void TEleveGEP::EffacerMarques(TNetBase* base) {
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  // MarquerCourant acts on the current student, so each one must be reached first. The numbers
  // come from a snapshot, so the writes do not disturb the walk.
  for (std::uint32_t n : NumerosSelonIndex(t, 0))
    if (t->AllerA(n)) MarquerCourant(base, false);
}

// Answers true when a visitor stopped the walk, false when it ran to its end. The position is kept
// by garde, so a visitor's own moves do not last beyond the walk; a number that can't be reached
// is skipped.
bool TEleveGEP::PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  for (std::uint32_t n : NumerosSelonIndex(t, index))
    if (t->AllerA(n) && visiteur(n)) return true;
  return false;
}

bool TEleveGEP::PourChaqueDe(TNetBase* base, std::string_view champ, std::uint32_t numero,
                             const std::function<bool(std::uint32_t)>& visiteur) {
  const std::int32_t i = egaChamp(champ);
  // An unknown field name visits nobody and answers false, just as a walk without match does.
  if (i < 0) return false;
  const TChampGenre& c = GenreEleveGEP.Champs[static_cast<std::size_t>(i)];
  // The guardians record's students in its index, the towns' and countries' in surname order.
  const std::int32_t index = champ == "ResponsablesEleveGEP" ? 5 : (champ == "Ville" || champ == "Pays") ? 3 : 0;
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  for (std::uint32_t n : NumerosSelonIndex(t, index)) {
    TEg e;
    // The index chosen above sets only the order; every student is read and filtered here. Each
    // record is read when its turn comes, so changes made by earlier visits are seen. The student
    // is made current only after the match, just before the visit. A numero of 0 visits those
    // whose field holds 0.
    if (egaLire(t, n, e) && egaValeur(e, c) == numero && t->AllerA(n) && visiteur(n)) return true;
  }
  return false;
}

bool TEleveGEP::PourChaqueDeAnnee(TNetBase* base, std::string_view champ, std::uint32_t numero, std::uint8_t genres,
                                  const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  const TPositionGardee garde(t);
  for (std::uint32_t n : NumerosSelonIndex(t, 0))
    for (std::uint8_t k = 0; k < 8; ++k) {
      // Only bits 0 and 1 count, as there are two year blocks: a set of 3 walks both kinds, 2 only
      // kind 1, and 4 visits nobody.
      if ((genres & (1u << k)) == 0 || k > 1) continue;
      // The year fields are declared once per kind, so champ is the bare name: "MEF" with kind 1
      // looks up "InfosScolarite1.MEF".
      const std::int32_t i = egaChamp("InfosScolarite" + std::to_string(k) + "." + std::string(champ));
      TEg e;
      // The record is read again for each kind, so what the visitor changed on the visit for kind
      // 0 is taken into account for kind 1.
      if (i < 0 || !egaLire(t, n, e)) continue;
      if (egaValeur(e, GenreEleveGEP.Champs[static_cast<std::size_t>(i)]) == numero && t->AllerA(n) && visiteur(n))
        return true;
    }
  return false;
}

std::vector<std::uint32_t> TEleveGEP::ElevesGEPDe(TNetBase* base, std::string_view champ, std::uint32_t numero) {
  std::vector<std::uint32_t> numeros;
  (void)PourChaqueDe(base, champ, numero, [&](std::uint32_t n) {
    numeros.push_back(n);
    // False keeps the walk going, so that all matching students are collected.
    return false;
  });
  return numeros;
}

std::vector<std::uint32_t> TEleveGEP::ElevesGEPDeAnnee(TNetBase* base, std::string_view champ, std::uint32_t numero,
                                                       std::uint8_t genres) {
  // A student whose two year blocks both match appears twice in the list when both kinds are asked
  // for.
  std::vector<std::uint32_t> numeros;
  (void)PourChaqueDeAnnee(base, champ, numero, genres, [&](std::uint32_t n) {
    numeros.push_back(n);
    return false;
  });
  return numeros;
}

std::string TEleveGEP::Decrire(TNetBase* base, std::uint32_t eleve, std::uint32_t champs, std::string_view suffixe,
                               std::int32_t retrait, bool avecIdents, bool avecDetail) {
  TNetGenre* t = Table(base);
  TEg e;
  if (!egaLire(t, eleve, e)) return DumpInconnu("EleveGEP", eleve, retrait, suffixe);
  // The items the declaration dumps, but the birth's references as idents when asked.
  std::vector<std::string> elements;
  const auto choisi = [&](std::uint32_t bit) { return (champs & (1u << bit)) != 0; };
  for (std::uint32_t bit = 0; bit <= 22; ++bit) {
    if (!choisi(bit)) continue;
    // Item 10 is built here because the text function declared for it, TexteNaissanceEleveGEP,
    // always writes numbers and could not honour avecIdents.
    if (bit == 10) {
      elements.push_back(egaTexteNaissance(base, e, avecIdents));
      continue;
    }
    // Each item is dumped alone, then stripped of its heading up to the first " : "; a later " : "
    // inside the item's own text is kept. Without the separator an empty element is added.
    const std::string texte = DecrireArticle(t, eleve, 1ull << bit, {}, 0, 0, avecIdents);
    const std::size_t debut = texte.find(" : ");
    elements.push_back(debut != std::string::npos ? texte.substr(debut + 3) : std::string());
  }
  std::vector<std::string> imbriques;
  if (avecDetail) {
    // A nested record is dumped with its item 3 alone, indented by 2 more than this one. A
    // reference whose record is missing gives the dump of an unknown record instead of being
    // dropped.
    const auto imbrique = [&](const char* genre, std::uint32_t n) {
      TNetGenre* cible = TableDuGenre(base, genre);
      imbriques.push_back(cible != nullptr && cible->Existe(n) ? DecrireArticle(cible, n, 1u << 3, {}, retrait + 2, 0, avecIdents)
                                                               : DumpInconnu(genre, n, retrait + 2, {}));
    };
    // A nested dump needs both its item among those chosen and a non-zero reference, so champs
    // limits the detail too.
    if (choisi(8) && e.ResponsablesEleveGEP != 0) imbrique("RESPONSABLESELEVEGEP", e.ResponsablesEleveGEP);
    if (choisi(10) && e.VilleNaissance != 0) imbrique("VILLE", e.VilleNaissance);
    if (choisi(10) && e.PaysNat != 0) imbrique("PAYS", e.PaysNat);
    if (choisi(11) && e.DivisionGEP != 0)
      imbriques.push_back(TDivisionGEP::Decrire(base, e.DivisionGEP, 1u << 3, {}, retrait + 2, avecIdents, avecDetail));
  }
  return CadreDump("EleveGEP", retrait, champs != 0, elements, suffixe, imbriques);
}

// The table hands over the record as an untyped pointer; it must point to a whole TypeEleveGEP in
// the current memory layout.
std::string TexteNaissanceEleveGEP(TNetGenre* table, const void* article) {
  return egaTexteNaissance(table->GetBase(), *static_cast<const TEg*>(article), false);
}
std::string TexteVilleEleveGEP(TNetGenre* table, const void* article) {
  return TVille::GetLibelle(table->GetBase(), static_cast<const TEg*>(article)->Ville);
}
std::string TextePaysEleveGEP(TNetGenre* table, const void* article) {
  return TPays::GetNom(table->GetBase(), static_cast<const TEg*>(article)->Pays);
}

// A record read in an older layout takes from its base what the layout lacked: the empty
// regime and exit regime of each year kind it had none of, and its birth place handed on.
TResultat* ApresLectureEleveGEP(TNetGenre* table, std::uint32_t numero) {
  const TFormeAncienne* f = table->Forme();
  // No older form means that the base was read in the current layout, and there is nothing to
  // complete.
  if (f == nullptr) return nullptr;
  TNetBase* base = table->GetBase();
  TEg e;
  if (!egaLire(table, numero, e)) return nullptr;
  // A negative offset marks a field that the older layout did not have. An undeclared name counts
  // as absent too.
  const auto absent = [&](const std::string& champ) {
    const std::int32_t i = egaChamp(champ);
    return i < 0 || f->Decalages[static_cast<std::size_t>(i)] < 0;
  };
  for (std::uint8_t k : GenresAnneeEleveGEP) {
    const std::string annee = "InfosScolarite" + std::to_string(k) + ".";
    // Only a field the layout lacked is filled; a regime that was read from the base is left
    // alone.
    if (absent(annee + "Regime")) e.Annees[k].Regime = TRegime::NumeroVide(base);
    if (absent(annee + "RegimeSortie")) e.Annees[k].RegimeSortie = TRegimeSortie::NumeroVide(base);
  }
  if (e.LieuNaissanceAncien != 0 && base != nullptr && base->Contexte() != nullptr) {
    // The function must have been installed for this base number before the records are read;
    // otherwise the birth place is lost, as it is cleared just below.
    const TServicesElevesGEP& s = ServicesElevesGEP(*base->Contexte(), base->GetNumero());
    if (s.NoterLieuNaissanceAncien) s.NoterLieuNaissanceAncien(e.LieuNaissanceAncien, e.Ident);
  }
  // Cleared before the record is written back, so that the old reference is not handed on a second
  // time.
  e.LieuNaissanceAncien = 0;
  (void)TypeQo::Modifier(table->Curseur(), numero, &e);
  return nullptr;
}

// One source student: its guardians record, towns and countries must have counterparts (else
// it is left out); a year reference without one leaves it out when a base is converted, or
// becomes none; its division likewise; found again by surname, first name and birth date, else
// created; the correspondence recorded.
TResultat* FusionnerEleveGEP(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TEg e;
  // The source pointer serves as the record's bytes here and as a cursor on the next line. The
  // work is done on a copy, so leaving halfway through the translations changes nothing in the
  // source.
  std::memcpy(&e, source, sizeof e);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // The position, ident and working mark belong to the source base and must not reach a student
  // created in this one.
  e.Position = 0;
  e.Ident = 0;
  e.Marque = 0;
  // 0 means no reference and passes untranslated. Any other value must have a counterpart, and is
  // handed by reference so that e ends up with this base's numbers.
  const auto obligatoire = [&](const char* genre, std::uint32_t& v) {
    return v == 0 || TraduireReferenceFusion(parametres, genre, v);
  };
  if (!obligatoire("RESPONSABLESELEVEGEP", e.ResponsablesEleveGEP) || !obligatoire("VILLE", e.VilleNaissance) ||
      !obligatoire("PAYS", e.PaysNat) || !obligatoire("PAYS", e.PaysNaissance))
    return nullptr;
  const bool conversion = parametres->Genre == 3;
  // Take a MEF of 12 without counterpart: in a conversion (Genre 3) the answer is false and the
  // student is left out; in another merge the MEF becomes 0 and the student goes on. With
  // toujours, even 0 is looked up, since a regime always names an article and its none is the
  // empty one, not 0.
  const auto facultatif = [&](const char* genre, std::uint32_t& v, bool toujours, std::uint32_t aucun) {
    if ((v == 0 && !toujours) || TraduireReferenceFusion(parametres, genre, v)) return true;
    if (conversion) return false;
    v = aucun;
    return true;
  };
  for (std::uint8_t k : GenresAnneeEleveGEP) {
    TypeAnneeEleveGEP& a = e.Annees[k];
    if (!facultatif("MEFGEP", a.MEF, false, 0) || !facultatif("REGIME", a.Regime, true, TRegime::NumeroVide(base)) ||
        !facultatif("REGIMESORTIE", a.RegimeSortie, true, TRegimeSortie::NumeroVide(base)) ||
        !facultatif("STATUTELEVE", a.StatutEleve, false, 0))
      return nullptr;
  }
  if (!facultatif("DIVISIONGEP", e.DivisionGEP, false, 0)) return nullptr;
  if (!obligatoire("VILLE", e.Ville) || !obligatoire("PROVENANCE", e.Provenance) ||
      !obligatoire("MOTIFSORTIE", e.MotifSortie) || !obligatoire("PAYS", e.Pays))
    return nullptr;
  // The creation below makes the new student current, hence the position kept here.
  const TPositionGardee garde(table);
  // The key comes from the copy's surname, first name and birth date. A student found this way
  // keeps its own data: nothing of the source is copied into it, only the correspondence is noted.
  std::uint32_t cible = table->ChercherCle(3, &e);
  if (cible == 0) {
    TResultatParCode* r = nullptr;
    // A refused creation leaves cible at 0: no correspondence is recorded, the error is released,
    // and the function still returns null.
    if (TEleveGEP::CreerSurModele(base, e, &r)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(r);
  }
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Procedures

bool TEleveGEP::CreerSurModele(TNetBase* base, const TypeEleveGEP& modele, TResultatParCode** resultat,
                               std::uint8_t mode) {
  // The order receives the model by address, so the model must stay alive until the execution
  // returns, which the single expression ensures.
  return TProcedureOrdre(Table(base), "TOrdreCreerEleveGEPSurModele", mode).Modele(&modele).ExecuterCreation(resultat);
}

bool TEleveGEP::Supprimer(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(Table(base), "TOrdreSupprimerEleveGEP", mode)
      .Booleen("ForcerSiParDefaut", forcerSiParDefaut)
      .Executer(resultat);
}

bool TEleveGEP::SupprimerTous(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(Table(base), "TOrdreSupprimerTousLesElevesGEP", mode).Executer(resultat);
}

bool TEleveGEP::ModifierTexte(TNetBase* base, const char* classe, std::string_view texte, TResultatParCode** resultat,
                              std::uint8_t mode) {
  TProcedureOrdre p(Table(base), classe, mode);
  // The width comes from the order's declaration: its line names the field it changes, whose size
  // limits the text. An order that is unknown or tied to no field leaves the text uncut.
  const TClasseOrdreGenre* ligne = GenreEleveGEP.Ordre(classe);
  const std::size_t largeur = ligne != nullptr && ligne->Champ >= 0 ? GenreEleveGEP.Champs[static_cast<std::size_t>(ligne->Champ)].Taille
                                                                   : std::size_t(-1);
  // The order can be null; the parameter is then skipped, but Executer is still called and gives
  // the answer.
  if (TOrdreDBReseauModal* o = p.Ordre()) o->SetChaine(0, platform::PremiersCaracteres(texte, largeur));
  return p.Executer(resultat);
}

bool TEleveGEP::ModifierValeur(TNetBase* base, const char* classe, std::uint32_t valeur, TResultatParCode** resultat,
                               std::uint8_t mode) {
  TProcedureOrdre p(Table(base), classe, mode);
  // Parameters are set by position: the value is the order's first one, so classe must name an
  // order declared that way.
  if (TOrdreDBReseauModal* o = p.Ordre()) o->SetCardinal(0, valeur);
  return p.Executer(resultat);
}

bool TEleveGEP::ModifierDate(TNetBase* base, const char* classe, double date, TResultatParCode** resultat,
                             std::uint8_t mode) {
  TProcedureOrdre p(Table(base), classe, mode);
  if (TOrdreDBReseauModal* o = p.Ordre()) o->SetReel(0, date);
  return p.Executer(resultat);
}

bool TEleveGEP::ModifierAdresse(TNetBase* base, std::string_view adresse, std::int32_t indexLigne,
                                TResultatParCode** resultat, std::uint8_t mode) {
  // The line is cut to 32 characters here, while indexLigne goes into the order unchecked.
  return TProcedureOrdre(Table(base), "TOrdreModifierAdresseEleveGEP", mode)
      .Chaine("Adresse", adresse, LargeurAdresseEleveGEP)
      .Entier("IndexLigne", indexLigne)
      .Executer(resultat);
}

bool TEleveGEP::ModifierAnnee(TNetBase* base, const char* classe, std::uint32_t valeur, std::uint32_t genreAnnee,
                              TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), classe, mode);
  if (TOrdreDBReseauModal* o = p.Ordre()) {
    o->SetEntier(0, static_cast<std::int32_t>(genreAnnee));
    // The order's declaration decides how the value is set: a second parameter of enumeration type
    // takes a flag, so 1 and 5 both become true; otherwise the number goes in as it is. The size
    // is tested before the second entry is read.
    const TClasseOrdreGenre* ligne = GenreEleveGEP.Ordre(classe);
    if (ligne != nullptr && ligne->Supplementaires.size() > 1 && ligne->Supplementaires[1].genre == tkEnumeration)
      o->SetBooleen(1, valeur != 0);
    else
      o->SetCardinal(1, valeur);
  }
  return p.Executer(resultat);
}

bool TEleveGEP::ModifierNomClasse(TNetBase* base, std::string_view nomClasse, std::uint32_t genreAnnee,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  // Kept apart from ModifierAnnee because the second parameter is a text; the year kind is still
  // the first.
  TProcedureOrdre p(Table(base), "TOrdreModifierNomClasseEleveGEP", mode);
  if (TOrdreDBReseauModal* o = p.Ordre()) {
    o->SetEntier(0, static_cast<std::int32_t>(genreAnnee));
    o->SetChaine(1, platform::PremiersCaracteres(nomClasse, LargeurNomClasseEleveGEP));
  }
  return p.Executer(resultat);
}

bool TEleveGEP::ModifierAnneeTableau(TNetBase* base, const char* classe, TArrayOfNumero* eleves, std::uint32_t valeur,
                                     std::uint32_t genreAnnee, TResultatParCode** resultat, std::uint8_t mode) {
  // The students come from the array handed to the order, and the year kind and value set below
  // apply to all of them.
  TProcedureOrdre p(Table(base), classe, mode, eleves);
  if (TOrdreDBReseauModal* o = p.Ordre()) {
    o->SetEntier(0, static_cast<std::int32_t>(genreAnnee));
    o->SetCardinal(1, valeur);
  }
  return p.Executer(resultat);
}

bool TEleveGEP::ModifierTableau(TNetBase* base, const char* classe, TArrayOfNumero* eleves, std::uint32_t valeur,
                                TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), classe, mode, eleves);
  if (TOrdreDBReseauModal* o = p.Ordre()) o->SetCardinal(0, valeur);
  return p.Executer(resultat);
}

// With student 12 missing, the procedure is not run and resultat, if given, receives a new (31, 3,
// 12) that the caller must release. Otherwise the procedure's own answer is returned and garde
// keeps the former position; the procedure must fill resultat itself, as it is not passed to it.
bool TEleveGEP::Sur(TNetBase* base, std::uint32_t eleve, TResultatParCode** resultat,
                    const std::function<bool()>& procedure) {
  TNetGenre* t = Table(base);
  if (t == nullptr || !t->Existe(eleve)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleEleveGEP, 3, eleve);
    return false;
  }
  const TPositionGardee garde(t);
  (void)t->AllerA(eleve);
  return procedure();
}

}  // namespace brevanor
