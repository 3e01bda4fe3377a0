// The readers of one student field as text, the schooling dates against the school year, the
// defaults of a fresh record, the lookups by ident and GEP student, and the resources a
// student is linked to.
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/administration/Villes.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Mef.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor::eleve {

namespace {

using TReferencesElevesEtat = TEtatsParBase<IReferencesEleves*>;
// The address of this constant, not its value, is the key the installed references are stored
// under, so ReferencesEleves and InstallerReferencesEleves must both use it.
const char elReferencesCle = 0;

// The base's own reference lists: towns, regimes, exit regimes, statuses, origins and exit
// reasons. A list read only when the base holds it as that kind.
class TReferencesElevesBase final : public IReferencesEleves {
 public:
  TReferencesElevesBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

  std::string CodeDepartementVille(std::uint32_t ville) override {
    TNetBase* base = De(GenreVille, TVille::Table);
    return base != nullptr ? TVille::GetCodeDepartement(base, ville) : std::string();
  }
  std::string LibelleLongRegime(std::uint32_t regime) override { return Libelle(GenreRegime, regime); }
  std::string CodeRegimeSortie(std::uint32_t regimeSortie) override {
    TNetBase* base = De(GenreRegimeSortie, TRegimeSortie::Table);
    return base != nullptr ? TRegimeSortie::GetCode(base, regimeSortie) : std::string();
  }
  std::string DescriptionRegimeSortie(std::uint32_t regimeSortie) override {
    TNetBase* base = De(GenreRegimeSortie, TRegimeSortie::Table);
    return base != nullptr ? TRegimeSortie::GetDescription(base, regimeSortie) : std::string();
  }
  std::string LibelleLongStatut(std::uint32_t statut) override { return Libelle(GenreStatutEleve, statut); }
  std::string CodeGEPStatut(std::uint32_t statut) override { return Code(GenreStatutEleve, statut); }
  std::string LibelleLongProvenance(std::uint32_t provenance) override { return Libelle(GenreProvenance, provenance); }
  std::string CodeProvenance(std::uint32_t provenance) override { return Code(GenreProvenance, provenance); }
  std::string LibelleLongMotifSortie(std::uint32_t motif) override { return Libelle(GenreMotifSortie, motif); }
  std::string CodeMotifSortie(std::uint32_t motif) override { return Code(GenreMotifSortie, motif); }

 private:
  // The base when its table of that name is of the kind.
  TNetBase* De(const TGenreTable& genre, TNetGenre* (*table)(TNetBase*)) const {
    // The base is looked up again by its number at each call, so a base that cannot be found gives
    // null here and the readers above answer with an empty text.
    TNetBase* base = Contexte.BaseExistante(Numero);
    TNetGenre* t = base != nullptr ? table(base) : nullptr;
    // Kinds are compared by address: a table built for another kind object counts as no table,
    // even if the two look alike.
    return t != nullptr && &t->Genre() == &genre ? base : nullptr;
  }
  // Same test as De, but the labelled lists share the class TListeLibellee, so the table is asked
  // for by kind instead of through a function passed in.
  TNetBase* DeListe(const TGenreTable& genre) const {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TNetGenre* t = base != nullptr ? TListeLibellee::Table(genre, base) : nullptr;
    return t != nullptr && &t->Genre() == &genre ? base : nullptr;
  }
  std::string Libelle(const TGenreTable& genre, std::uint32_t numero) const {
    TNetBase* base = DeListe(genre);
    return base != nullptr ? TListeLibellee::GetLibelle(genre, base, numero) : std::string();
  }
  std::string Code(const TGenreTable& genre, std::uint32_t numero) const {
    TNetBase* base = DeListe(genre);
    return base != nullptr ? TListeLibellee::GetCodeGEP(genre, base, numero) : std::string();
  }

  // Held by reference, so the context must outlive this object.
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
using TReferencesElevesBaseEtat = TEtatsParBase<std::unique_ptr<TReferencesElevesBase>>;
// A second key, apart from elReferencesCle: the state under this one owns the default objects
// through unique_ptr, while the other state holds plain pointers, whoever supplied them.
const char elReferencesBaseCle = 0;

std::string elTexte(const auto& champ) { return LireTexteCourt(&champ); }

std::string elDate(double date) {
  // Zero or a negative value stands for no date and gives an empty text instead of a formatted
  // day.
  if (date <= 0) return {};
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, date);
}

std::string elTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// The current student's record; false when the table has none.
bool elCourant(TNetBase* base, TypeEleve& e) {
  // The output is cleared first, so a false return leaves a blank record and not what the caller
  // had in it before.
  e = TypeEleve{};
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr || TypeQo::ArticleCourant(t->Curseur()) == 0) return false;
  // The record is copied out of the table's buffer, so the caller's copy stays the same when the
  // table moves to another student.
  e = *reinterpret_cast<const TypeEleve*>(t->Article());
  return true;
}

// The town's name comes from the student services and the department code from the references.
// Without references, or with an empty code, the town is still named, just without the brackets.
std::string elVille(TNetBase* base, std::uint32_t ville, bool avecDepartement) {
  IServicesEleves* s = ServicesElevesDe(base);
  if (ville == 0 || s == nullptr) return {};
  const std::string libelle = s->LibelleVille(ville);
  if (!avecDepartement) return libelle;
  IReferencesEleves* r = ReferencesEleves(base);
  std::string code = r != nullptr ? r->CodeDepartementVille(ville) : std::string();
  if (code.empty()) return libelle;
  // A three-character code loses a leading zero: "075" is shown as "75", while "971" and "2A" stay
  // as they are.
  if (code.size() == 3 && code.front() == '0') code.erase(0, 1);
  return Formater("%s (%s)", {libelle, code});
}

std::string elPays(TNetBase* base, std::uint32_t pays) {
  IServicesEleves* s = ServicesElevesDe(base);
  return pays != 0 && s != nullptr ? s->NomPays(pays) : std::string();
}

// The text of a kind not built yet, through the base's references; empty for 0.
template <class Lire>
std::string elReference(TNetBase* base, std::uint32_t numero, Lire lire) {
  // The reader runs only with a non-zero number and installed references, so the lambdas passed in
  // use their reference without testing it.
  IReferencesEleves* r = ReferencesEleves(base);
  return numero != 0 && r != nullptr ? lire(*r, numero) : std::string();
}

std::string elEtablissement(TNetBase* base, std::uint32_t etablissement) {
  // The class services are found by context and base number, so a base without a context can name
  // no establishment.
  if (etablissement == 0 || base == nullptr || base->Contexte() == nullptr) return {};
  IServicesClasses* s = ServicesDesClasses(*base->Contexte(), base->GetNumero());
  return s != nullptr ? s->NomEtablissement(etablissement) : std::string();
}

// A stored date wins. When it is 0, the current year (kind 0) falls back on the first or last day
// of the base's school year, while the year before (kind 1) keeps 0. So a current start of 0 gives
// grille.DebutAnnee, and the same 0 in kind 1 gives 0.
double elDateScolarite(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee, bool debut) {
  TypeEleve e;
  // The year kind is tested before it is used as an index into the two-entry array; a missing
  // student also gives 0.
  if (genreAnnee > 1 || !TEleve::LireArticle(base, eleve, e)) return 0;
  const TypeInfosScolarite& a = e.InfosScolarite[genreAnnee];
  const double date = debut ? a.DateDebutScolarite : a.DateFinScolarite;
  if (date != 0 || genreAnnee != 0) return date;
  const TGrilleSemaine grille = GrilleDeBase(base);
  return debut ? grille.DebutAnnee : grille.FinAnnee;
}

using TLiensRessources = std::vector<std::pair<std::uint8_t, std::uint32_t>>;

// Each pair is a resource kind and a resource number. Without services, or for student 0, the list
// is empty, so the callers loop over it with no test.
TLiensRessources elLiens(TNetBase* base, std::uint32_t eleve) {
  IServicesLiensEleve* s = ServicesLiensEleve(base);
  return s != nullptr && eleve != 0 ? s->RessourcesDEleve(eleve) : TLiensRessources{};
}

// The kind codes found in the links. GetRessources treats 1 apart: groups are worked out from the
// class and part links.
constexpr std::uint8_t elGenreGroupe = 1, elGenreClasse = 2, elGenrePartie = 3;

}  // namespace

// The caller does not own the result and must test it: a base without a context gives null.
IReferencesEleves* ReferencesEleves(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return TReferencesElevesEtat::Installe(*base->Contexte(), &elReferencesCle, base->GetNumero());
}

void InstallerReferencesElevesBase(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  // This is a reference to the stored slot, so filling it below keeps the object alive in the
  // context's state. A second call for the same base finds the slot filled and creates nothing.
  auto& nous = TReferencesElevesBaseEtat::Obtenir(contexte, &elReferencesBaseCle, base->GetNumero());
  if (!nous) nous = std::make_unique<TReferencesElevesBase>(contexte, base->GetNumero());
  // References installed earlier for this base, by whichever caller, are kept; the default object
  // only fills an empty place.
  if (ReferencesEleves(base) == nullptr) InstallerReferencesEleves(contexte, base->GetNumero(), nous.get());
}

// Only the pointer is stored, so the object must live as long as it stays installed.
void InstallerReferencesEleves(TContexteApplication& contexte, std::int32_t numeroBase, IReferencesEleves* references) {
  TReferencesElevesEtat::Installer(contexte, &elReferencesCle, numeroBase, references);
}

// The text is taken from the record passed in, so the same code serves the current student, a
// student read by number or a copy held by the caller. The base is needed only to name what the
// record refers to by number.
std::string TexteDeArticle(TNetBase* base, const TypeEleve& e, TexteEleve champ) {
  using T = TexteEleve;
  using R = IReferencesEleves;
  // There is no default case: a value outside the enumeration falls through to the empty text at
  // the end.
  switch (champ) {
    case T::Nom: return elTexte(e.Nom);
    case T::Prenom: return elTexte(e.Prenom);
    case T::Prenom2: return elTexte(e.Prenom2);
    case T::Prenom3: return elTexte(e.Prenom3);
    case T::NomPrenom: return elTexte(e.Nom) + ' ' + elTexte(e.Prenom);
    case T::NumeroNational: return elTexte(e.NumeroNational);
    case T::Date: return elDate(e.Date);
    case T::VilleNaissance: return elVille(base, e.VilleNaissance, true);
    case T::PaysNat: return elPays(base, e.PaysNat);
    case T::PaysNaissance: return elPays(base, e.PaysNaissance);
    // Any non-zero value takes the F text, in line with GetSexe, which is true for any non-zero
    // value.
    case T::Sexe: return elTraduit(e.Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM");
    case T::Email: return elTexte(e.Email);
    case T::DateSortieEtablissement: return elDate(e.DateSortieEtablissement);
    case T::Telephone: return elTexte(e.Telephone);
    // Fixed words, whereas the sex and the extraction mark go through the translation keys.
    case T::AvecSMS: return e.AvecSMS != 0 ? "OUI" : "NON";
    case T::Adresse1: return elTexte(e.Adresse1);
    case T::Adresse2: return elTexte(e.Adresse2);
    case T::Adresse3: return elTexte(e.Adresse3);
    case T::Adresse4: return elTexte(e.Adresse4);
    case T::CodePostal: return elTexte(e.CodePostal);
    case T::Ville: return elVille(base, e.Ville, false);
    case T::Pays: return elPays(base, e.Pays);
    case T::Provenance:
      // The label and the code of an origin start from the same stored number, as they do for the
      // exit reason; only the method called in the lambda differs.
      return elReference(base, e.Provenance, [](R& r, std::uint32_t n) { return r.LibelleLongProvenance(n); });
    case T::CodeProvenance:
      return elReference(base, e.Provenance, [](R& r, std::uint32_t n) { return r.CodeProvenance(n); });
    case T::MotifSortie:
      return elReference(base, e.MotifSortie, [](R& r, std::uint32_t n) { return r.LibelleLongMotifSortie(n); });
    case T::CodeMotifSortie:
      return elReference(base, e.MotifSortie, [](R& r, std::uint32_t n) { return r.CodeMotifSortie(n); });
    case T::EstExtrait: return elTraduit(e.EstExtrait != 0 ? "WinConst/Vrai" : "WinConst/Faux");
    case T::NomEtablissement: return elEtablissement(base, e.NumeroDefautEtablissement);
  }
  return {};
}

std::string TexteCourant(TNetBase* base, TexteEleve champ) {
  TypeEleve e;
  return elCourant(base, e) ? TexteDeArticle(base, e, champ) : std::string();
}

std::string Texte(TNetBase* base, std::uint32_t eleve, TexteEleve champ) {
  TypeEleve e;
  return TEleve::LireArticle(base, eleve, e) ? TexteDeArticle(base, e, champ) : std::string();
}

std::string TexteAnneeDeArticle(TNetBase* base, const TypeEleve& e, TexteAnneeEleve champ, std::uint8_t genreAnnee) {
  // The array has two entries, so any other year kind gives an empty text before it is indexed.
  if (genreAnnee > 1) return {};
  const TypeInfosScolarite& a = e.InfosScolarite[genreAnnee];
  using T = TexteAnneeEleve;
  using R = IReferencesEleves;
  switch (champ) {
    // The MEF is read straight from its own class and not through the references, so it needs its
    // own test for 0.
    case T::MEF: return a.MEF != 0 ? TMEF::GetLibelleLong(base, a.MEF) : std::string();
    case T::Regime: return elReference(base, a.Regime, [](R& r, std::uint32_t n) { return r.LibelleLongRegime(n); });
    case T::RegimeSortie:
      return elReference(base, a.RegimeSortie, [](R& r, std::uint32_t n) { return r.CodeRegimeSortie(n); });
    case T::DescriptionRegimeSortie:
      return elReference(base, a.RegimeSortie, [](R& r, std::uint32_t n) { return r.DescriptionRegimeSortie(n); });
    case T::StatutEleve:
      return elReference(base, a.StatutEleve, [](R& r, std::uint32_t n) { return r.LibelleLongStatut(n); });
    case T::CodeStatutEleve:
      return elReference(base, a.StatutEleve, [](R& r, std::uint32_t n) { return r.CodeGEPStatut(n); });
  }
  return {};
}

std::string TexteAnneeCourant(TNetBase* base, TexteAnneeEleve champ, std::uint8_t genreAnnee) {
  TypeEleve e;
  return elCourant(base, e) ? TexteAnneeDeArticle(base, e, champ, genreAnnee) : std::string();
}

std::string TexteAnnee(TNetBase* base, std::uint32_t eleve, TexteAnneeEleve champ, std::uint8_t genreAnnee) {
  TypeEleve e;
  return TEleve::LireArticle(base, eleve, e) ? TexteAnneeDeArticle(base, e, champ, genreAnnee) : std::string();
}

// False covers both a stored 0 and a missing student; a caller that must tell them apart has to
// check that the student exists.
bool GetSexe(TNetBase* base, std::uint32_t eleve) {
  TypeEleve e;
  return TEleve::LireArticle(base, eleve, e) && e.Sexe != 0;
}

// 0 is returned for a year kind above 1 and for a missing student as well as for a student with no
// exit regime.
std::uint32_t GetNumeroRegimeSortie(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee) {
  TypeEleve e;
  return genreAnnee <= 1 && TEleve::LireArticle(base, eleve, e) ? e.InfosScolarite[genreAnnee].RegimeSortie : 0;
}

std::uint32_t GetNumeroStatutEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee) {
  TypeEleve e;
  return genreAnnee <= 1 && TEleve::LireArticle(base, eleve, e) ? e.InfosScolarite[genreAnnee].StatutEleve : 0;
}

double GetDateDebutScolarite(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee) {
  return elDateScolarite(base, eleve, genreAnnee, true);
}

double GetDateFinScolarite(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee) {
  return elDateScolarite(base, eleve, genreAnnee, false);
}

void InitialiserArticle(TNetBase* base, TypeEleve& e) {
  IServicesEleves* s = ServicesElevesDe(base);
  // Without the services the blank record is built with establishment 0; the previous content of e
  // is replaced whole.
  e = TEleve::Vierge(base, s != nullptr ? s->EtablissementPrincipal() : 0);
}

void InitialiserInfosScolarite(TNetBase* base, TypeInfosScolarite& annee) {
  // The defaults are those of year 0 of a blank record, whichever year the caller is filling.
  annee = TEleve::Vierge(base).InfosScolarite[0];
}

void InitialiserToutesInfosScolarite(TNetBase* base, TypeInfosScolarite (&annees)[2]) {
  // Both years get the same defaults, the current one and the one before.
  for (std::uint8_t k : GenresAnnee) InitialiserInfosScolarite(base, annees[k]);
}

std::size_t TailleArticles(std::size_t nombre) { return nombre * sizeof(TypeEleve); }

bool ChercherIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = TEleve::Table(base);
  // An unknown ident gives 0 and the table does not move; a known one makes that student current,
  // which is what the current-student readers then rely on.
  const std::uint32_t n = TEleve::NumeroDIdent(base, ident);
  return t != nullptr && n != 0 && t->AllerA(n);
}

std::uint32_t GetClasse(TNetBase* base, std::uint32_t eleve) {
  // The first class link met is the answer; a student with none gets the empty number of the class
  // table.
  for (const auto& [genre, ressource] : elLiens(base, eleve))
    if (genre == elGenreClasse) return ressource;
  return TAccesClasses::NumeroVide(base);
}

std::uint32_t GetRessources(TNetBase* base, std::uint32_t eleve, std::uint8_t genre,
                            std::vector<std::uint32_t>& ressources) {
  // The set drops duplicates and sorts. With kind 1, a class in group 9 and a part in groups 7 and
  // 9 give 7 then 9, and the result is 2.
  std::set<std::uint32_t> ensemble;
  for (const auto& [g, n] : elLiens(base, eleve)) {
    // For kinds other than the group, the links are simply filtered. For groups, the class and
    // each part are looked up as components, and the groups holding them are collected.
    if (genre != elGenreGroupe) {
      if (g == genre) ensemble.insert(n);
    } else if (g == elGenreClasse || g == elGenrePartie) {
      for (const TComposanteGroupe& groupe : TRelationGroupeComposante::ListeGroupesDeComposante(base, g, n))
        ensemble.insert(groupe.second);
    }
  }
  // The caller's vector is replaced, not added to, and is emptied when nothing matches.
  ressources.assign(ensemble.begin(), ensemble.end());
  return static_cast<std::uint32_t>(ressources.size());
}

void GetRessourcesEnListe(TNetBase* base, std::uint32_t eleve,
                          std::vector<std::pair<std::uint8_t, std::uint32_t>>& liste) {
  liste.clear();
  std::set<std::uint32_t> classes, parties;
  for (const auto& [g, n] : elLiens(base, eleve)) {
    if (g == elGenreClasse) classes.insert(n);
    if (g == elGenrePartie) parties.insert(n);
  }
  // The class comes first, and at most one, the lowest number; the parts follow in ascending
  // order. Links (3,8), (2,5), (3,6) give (2,5), (3,6), (3,8).
  if (!classes.empty()) liste.emplace_back(elGenreClasse, *classes.begin());
  for (std::uint32_t p : parties) liste.emplace_back(elGenrePartie, p);
}

std::uint32_t GetRelationsMatiere(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee,
                                  std::vector<std::uint32_t>& relations) {
  IServicesLiensEleve* s = ServicesLiensEleve(base);
  // Emptied before the tests, so a refused call returns 0 with an empty vector and no numbers from
  // an earlier call.
  relations.clear();
  if (s != nullptr && eleve != 0 && genreAnnee <= 1) relations = s->RelationsMatiere(eleve, genreAnnee);
  return static_cast<std::uint32_t>(relations.size());
}

}  // namespace brevanor::eleve
