/*
 * Answers yes/no, count and name questions about a timetable base so that menu rules can decide
 * what to offer. The functions keep no result between calls: they read the base's tables, or its
 * displayed weeks, at the moment they are asked. Questions about courses go through one shared
 * scan that stops at the first course accepted by a test, and several tests also count or collect
 * in captured variables as they are called. The only state held here is three pointers to window
 * interfaces, which stay null until a display installs itself and are handed back as they are, so
 * a caller has to test them before use.
 */
#include "app/application/menus/EtatMenusBase.h"

#include <functional>
#include <vector>

#include "core/services/Qo.h"
#include "engine/models/ModeleFonctionnalites.h"
#include "engine/verifier/PausesGrille.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/RelationsProfesseursGEP.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/LiensPersonnes.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/RepartitionCours.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/meetings/Rencontres.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"

namespace brevanor {
namespace {

// The displayed weeks and period of the base (nil: no base, or a base out of any context).
const TDomaineAffiche* emDomaine(TNetBase* base) {
  // Callers must handle the null result themselves. Below, a missing domain reads as the whole
  // year with nothing closed, so a base without a context still gets an answer.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return &DomaineAffiche(*base->Contexte(), base->GetNumero());
}

// Some course of the base (its record and number) passes the test; the table's position is
// not moved.
bool emExisteCoursNumero(TNetBase* base, const std::function<bool(const TypeCours&, std::uint32_t)>& test) {
  // Positions run from 1 to the record count, and a position that gives number 0 or a record that
  // cannot be read is skipped without ending the scan. The same local record is refilled at each
  // turn, so a test must copy what it wants to keep. Returning true from the test ends the scan,
  // which callers also use to stop early once their count is decided.
  TNetGenre* t = base != nullptr ? TCours::Table(base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return false;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  TypeCours c;
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    if (n != 0 && TypeQo::LireArticle(t->Curseur(), n, &c) && test(c, n)) return true;
  }
  return false;
}
bool emExisteCours(TNetBase* base, const std::function<bool(const TypeCours&)>& test) {
  return emExisteCoursNumero(base, [&](const TypeCours& c, std::uint32_t) { return test(c); });
}

// A normal teaching course that is not a child: the courses the calculations and the
// extraction count.
bool emCoursCompte(const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils; }

// Three states count as placed, the two locked ones included. A course in any other state, such as
// a failed one, does not.
bool emPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// Plain pointers to objects owned elsewhere: whoever installs one must install null before
// destroying it, or the next menu question would follow a dangling pointer.
IFenetresMenus* FenetresInstallees = nullptr;
IConseilsMenus* ConseilsInstalles = nullptr;
IRencontresMenus* RencontresInstalles = nullptr;

}  // namespace

namespace etatmenus {

bool SessionOuverte(TNetBase* base) {
  return base != nullptr && base->Session() != nullptr && base->Session()->EstOuverte();
}

std::string NomFichier(TNetBase* base) { return base != nullptr ? base->GetChemin() : std::string(); }

std::uint32_t NombreEtablissements(TNetBase* base) { return base != nullptr ? TEtablissement::NombreArticles(base) : 0; }

bool AvecEleves(TNetBase* base) { return base != nullptr && TEleve::Nombre(base) > 0; }

std::uint32_t NombreProfesseurs(TNetBase* base) { return base != nullptr ? TAccesProfesseurs::Nombre(base) : 0; }

// Both tables must have a record: imported teachers without any link to the base's own teachers
// answer no.
bool EnseignantsGEPPresents(TNetBase* base) {
  return base != nullptr && TProfesseurGEP::Nombre(base) > 0 && TRelationProfesseurProfesseurGEP::Nombre(base) > 0;
}

std::uint32_t NombrePeriodes(TNetBase* base) { return base != nullptr ? TPeriode::Nombre(base) : 0; }

bool SemainesAnneeComplete(TNetBase* base) {
  const TDomaineAffiche* domaine = emDomaine(base);
  return domaine == nullptr || domaine->Domaine == TypeDomaineHebdomadaire::AnneeEntiere();
}

bool PeriodeCouranteCloturee(TNetBase* base) {
  const TDomaineAffiche* domaine = emDomaine(base);
  return domaine != nullptr && TPeriode::EstCloturee(base, domaine->PeriodeCourante);
}

std::string NomPeriodeCourante(TNetBase* base) {
  const TDomaineAffiche* domaine = emDomaine(base);
  return domaine != nullptr ? TPeriode::GetNom(base, domaine->PeriodeCourante) : std::string();
}

// The two counts, extracted and not extracted, are added so that the answer does not depend on the
// current extraction.
bool AvecCours(TNetBase* base) {
  return base != nullptr && TCours::NombreExtraits(base, true) + TCours::NombreExtraits(base, false) > 0;
}

// Every base holds the default site: the school has sites of its own beside it.
bool AvecSites(TNetBase* base) { return base != nullptr && TSite::Nombre(base) > 1; }

std::uint32_t NombreCoursExtraits(TNetBase* base) { return base != nullptr ? TCours::NombreExtraits(base, true) : 0; }

bool CoursDisponiblesAuCalcul(TNetBase* base) {
  // The state test excludes only imposed courses, so one that is already placed, or that failed,
  // still counts as available.
  return emExisteCours(base, [](const TypeCours& c) { return emCoursCompte(c) && c.DansDomaine != 0 && c.Etat != EC_Impose; });
}

bool AvecCoursPlace(TNetBase* base) {
  return emExisteCours(base, [](const TypeCours& c) { return emCoursCompte(c) && emPlace(c.Etat); });
}

// The scan looks for an extracted course without a lock and stops at the first. The flag is set
// before the lock is tested, which separates "all locked" from "nothing extracted": with no
// extracted course the scan also finds nothing, yet the answer must be no.
bool TousCoursExtraitsVerrouilles(TNetBase* base) {
  bool extrait = false;
  const bool libre = emExisteCours(base, [&](const TypeCours& c) {
    if (!emCoursCompte(c) || c.EstExtrait == 0) return false;
    extrait = true;
    return TCours::NatureVerrou(c) == 0;
  });
  return extrait && !libre;
}

bool CoursExtraitPourResolution(TNetBase* base) {
  std::uint32_t extraits = 0;
  bool eligible = false;
  (void)emExisteCours(base, [&](const TypeCours& c) {
    // Only children are left out here, not courses of another status: an extracted course of an
    // unsuitable kind still counts, and makes the answer no when it accompanies a suitable one.
    if (c.Parente == PC_CoursFils || c.EstExtrait == 0) return false;
    ++extraits;
    // Overwritten by each extracted course met, so it means something only when the final count is
    // exactly 1. The scan stops at the second course, which already settles the answer.
    eligible = (c.StatutCours == SC_EnseignementNormal || c.StatutCours == SC_Permanence) && c.Etat != EC_EnEchec &&
               TCours::NatureVerrou(c) == 0;
    return extraits > 1;
  });
  return extraits == 1 && eligible;
}

bool ChangementExtractionPermis(TNetBase* base) {
  // The closed period is tested first because it refuses the change whatever is extracted, and
  // spares the scan of the courses.
  if (base == nullptr || PeriodeCouranteCloturee(base)) return false;
  const TDomaineAffiche* domaine = emDomaine(base);
  const TypeDomaineHebdomadaire semaines = domaine != nullptr ? domaine->Domaine : TypeDomaineHebdomadaire::AnneeEntiere();
  // One extracted course whose displayed weeks are all closed is enough to refuse. With nothing
  // extracted the answer is yes, so a caller that needs a course must check the count separately.
  return !emExisteCours(base, [&](const TypeCours& c) {
    return emCoursCompte(c) && c.EstExtrait != 0 && TCours::SemainesToutesCloturees(base, c, semaines);
  });
}

bool CoursExtraitsDansPlusieursPeriodes(TNetBase* base) {
  if (base == nullptr) return false;
  // Gathers the possible weeks of every extracted course before looking at the periods. The test
  // returns false on purpose, so that the scan reaches the last course.
  std::vector<TypeDomaineHebdomadaire> extraits;
  (void)emExisteCours(base, [&](const TypeCours& c) {
    if (emCoursCompte(c) && c.EstExtrait != 0) extraits.push_back(c.DomainePotentiel);
    return false;
  });
  if (extraits.empty()) return false;
  for (const auto& [periode, article] : TPeriode::Periodes(base)) {
    // The whole-year period would contain any course's weeks and make the answer no every time, so
    // it is passed over.
    if (TPeriode::EstAnneeComplete(article)) continue;
    const TypeDomaineHebdomadaire semaines = TPeriode::GetDomaine(base, periode);
    bool toutes = true;
    // A course fits when nothing is left of its weeks once the period's are removed. With courses
    // on weeks 1-10 and 5-12, a period of weeks 1-20 leaves both empty and the answer is no; if
    // the periods are 1-8 and 9-20, neither holds both courses and the answer is yes.
    for (const TypeDomaineHebdomadaire& d : extraits) toutes = toutes && (d - semaines).EstVide();
    if (toutes) return false;
  }
  return true;
}

// Numbers that no longer exist in the base are ignored, so a stale selection cannot turn the
// answer to yes.
bool SalleMultipleOuSansParent(TNetBase* base, const std::vector<std::uint32_t>& salles) {
  if (base == nullptr) return false;
  for (const std::uint32_t salle : salles)
    if (TAccesSalles::Existe(base, salle) &&
        (TAccesSalles::GetNombreDOccurences(base, salle) > 1 || TRelationSalles::GroupeDeSalle(base, salle) == 0))
      return true;
  return false;
}

// Requires exactly one selected room; the size is tested before the first element is read, since
// reading the front of an empty list is undefined.
bool SalleGeneratrice(TNetBase* base, const std::vector<std::uint32_t>& salles) {
  return base != nullptr && salles.size() == 1 && TAccesSalles::Existe(base, salles.front()) &&
         TAccesSalles::GetNombreDOccurences(base, salles.front()) > 1 &&
         !TRelationSalles::EstGroupeOuAMembres(base, salles.front());
}

bool ListeAvecLignesNonExtraites(TNetBase* base, std::uint8_t genreAffichage) {
  if (base == nullptr) return false;
  // The display genre and the genre number passed on are two different numberings: display 2 asks
  // for genre 0, display 3 for genre 2, display 5 for genre 1 and display 6 for genre 4. Subjects,
  // students, courses and guardians have their own functions instead.
  switch (genreAffichage) {
    case 1: return ExisteMatiereNonExtraite(base);
    case 2: return ExisteNonExtraitGenre(base, 0);
    case 3: return ExisteNonExtraitGenre(base, 2);
    case 4: return ExisteEleveNonExtrait(base);
    case 5: return ExisteNonExtraitGenre(base, 1);
    case 6: return ExisteNonExtraitGenre(base, 4);
    case 7: return ExisteCoursNonExtrait(base);
    case 17: return ExisteResponsableNonExtrait(base);
    default: return false;
  }
}

std::string NomFamilleCours(TNetBase* base, std::uint8_t famille) {
  auto* produit = dynamic_cast<TNetBaseZoK*>(base);
  // Families are numbered from 1 while the labels are indexed from 0, so family 7 reads index 6.
  // The range is checked against the labels actually held, and the cast gives null for a null base
  // as well as for a base of another type.
  if (produit == nullptr || famille < 1 || famille > produit->Infos().LibellesExtraction.size()) return {};
  return produit->Infos().LibellesExtraction[famille - 1];
}

bool AvecRecreations(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  const TPausesGrille pauses = PausesGrille(*base->Contexte(), base->GetNumero());
  return pauses.AvecInterClasse[0] || pauses.AvecInterClasse[1];
}

bool CoursExtraitAvecRecreation(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  const TPausesGrille pauses = PausesGrille(*base->Contexte(), base->GetNumero());
  // One entry per half-day, which keeps the "no break" value when the grid has no break there. If
  // both keep it, no course can cross a break and the scan is skipped.
  std::uint32_t b[2] = {PlaceSansInterClasse, PlaceSansInterClasse};
  for (int h = 0; h < 2; ++h)
    if (pauses.AvecInterClasse[h]) b[h] = pauses.PlaceInterClasse[h];
  const std::uint32_t placesParJour = GrilleDeBase(base).PasParJour;
  // The zero test must stay ahead of the scan, because the number of places per day is the divisor
  // of the modulo below.
  if (placesParJour == 0 || (b[0] == PlaceSansInterClasse && b[1] == PlaceSansInterClasse)) return false;
  const auto traverse = [&](const TypeCours& c) {
    // A place counts from the start of the week, while breaks are positions within a day, hence
    // the modulo: with 10 places per day, place 23 is position 3 of its day. Places from the "not
    // placed" value upwards are refused first, as their remainder would look like a real position.
    const std::uint32_t place = TCours::GetPlaceDe(base, c);
    return emPlace(c.Etat) && place < TCours::NonPlace(base) &&
           ChevaucheRecreation(place % placesParJour, c.Duree, b[0], b[1]);
  };
  return emExisteCoursNumero(base, [&](const TypeCours& c, std::uint32_t numero) {
    if (!emCoursCompte(c) || c.EstExtrait == 0) return false;
    // For a father the children's places decide, and its own is not looked at. Extraction is
    // checked on the father alone, so a child is tested whatever its own extraction mark says.
    if (c.Parente != PC_CoursPere) return traverse(c);
    for (const std::uint32_t n : TCours::GetCoursFils(base, numero)) {
      TypeCours fils;
      if (TCours::Lire(base, n, fils) && traverse(fils)) return true;
    }
    return false;
  });
}

bool CoursExtraitAPreciser(TNetBase* base) {
  return emExisteCoursNumero(base, [&](const TypeCours& c, std::uint32_t numero) {
    // Teachers are counted over the entire year, not the displayed weeks, so a course with a
    // teacher in only some weeks is not reported.
    return emCoursCompte(c) && c.EstExtrait != 0 &&
           TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(
               base, numero, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere()) == 0;
  });
}

bool CoursExtraitsFusionnables(TNetBase* base) {
  std::uint32_t fusionnables = 0;
  // The increment comes last in the condition so that only courses passing the filters are
  // counted. The scan ends at the second one, as two are enough to merge.
  return emExisteCours(base, [&](const TypeCours& c) { return emCoursCompte(c) && c.EstExtrait != 0 && ++fusionnables > 1; });
}

bool CoursExtraitsDistribuables(TNetBase* base) {
  // Status and parentage are not filtered here as in the neighbouring functions: beyond
  // extraction, the decision is left entirely to the transformation rule.
  return emExisteCoursNumero(base, [&](const TypeCours& c, std::uint32_t numero) {
    return c.EstExtrait != 0 && CoursTransformable(base, numero);
  });
}

bool MEFDepuisSourceAdministrative(TNetBase* base) {
  auto* produit = dynamic_cast<TNetBaseZoK*>(base);
  return produit != nullptr && produit->Infos().ConformiteMEF() != 0;
}

bool AvecArticleDuGenre(TNetBase* base, std::string_view genre) {
  // The kind is looked up by its text name, so a misspelt name ends in the same "no" as an empty
  // table.
  TNetGenre* t = base != nullptr ? TableDuGenre(base, genre) : nullptr;
  return t != nullptr && t->Curseur() != nullptr && TypeQo::NombreArticles(t->Curseur()) > 0;
}

std::string NomSourceAdministrative(TNetBase* base, bool lectureProsec) {
  // The namespace must be written out: this function has the same name as the one it calls, and an
  // unqualified call would find only this one.
  return base != nullptr ? brevanor::NomSourceAdministrative(TEtablissement::GetOrigineConstruction(base), lectureProsec)
                         : std::string();
}

bool SalleDansGroupeRetablissable(TNetBase* base, const std::vector<std::uint32_t>& salles) {
  if (base == nullptr) return false;
  for (const std::uint32_t salle : salles)
    if (TAccesSalles::Existe(base, salle) && TRelationSalles::GroupeDeSalle(base, salle) != 0) return true;
  return false;
}

bool CoursPersonnalise(TNetBase* base, const std::vector<std::uint32_t>& cours) {
  if (base == nullptr) return false;
  TypeCours c;
  for (const std::uint32_t n : cours)
    if (TCours::Lire(base, n, c) && EstCoursPersonnalise(c)) return true;
  return false;
}

bool GroupeSupprimable(TNetBase* base, const std::vector<std::uint32_t>& groupes) {
  if (base == nullptr) return false;
  // The empty group is a real record that passes the existence test, so it has to be excluded by
  // its number.
  const std::uint32_t vide = TAccesGroupes::NumeroVide(base);
  for (const std::uint32_t groupe : groupes)
    if (groupe != vide && TAccesGroupes::Existe(base, groupe)) return true;
  return false;
}

namespace {
// The one extracted course that is not a child (0: none, or more than one).
std::uint32_t emSeulCoursExtrait(TNetBase* base) {
  // The number kept is that of the last course met, and is returned only if the count ended at 1.
  // The scan stops at the second course, so 0 covers both none and several.
  std::uint32_t seul = 0, extraits = 0;
  (void)emExisteCoursNumero(base, [&](const TypeCours& c, std::uint32_t n) {
    if (c.Parente == PC_CoursFils || c.EstExtrait == 0) return false;
    seul = n;
    return ++extraits > 1;
  });
  return extraits == 1 ? seul : 0;
}
std::uint32_t emRessourcesDuCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre) {
  return TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, cours, genre,
                                                                          TypeDomaineHebdomadaire::AnneeEntiere());
}
}  // namespace

bool CoursExtraitNommable(TNetBase* base) {
  const std::uint32_t cours = emSeulCoursExtrait(base);
  // The two counts are not added together: one class with one part does not qualify, while two
  // classes or two parts do. Any group already on the course rules it out first.
  return cours != 0 && emRessourcesDuCours(base, cours, GenreGroupe) == 0 &&
         (emRessourcesDuCours(base, cours, GenreClasse) >= 2 || emRessourcesDuCours(base, cours, GenrePartieDeClasse) >= 2);
}

bool CoursExtraitRegroupementNomme(TNetBase* base) {
  const std::uint32_t cours = emSeulCoursExtrait(base);
  return cours != 0 && emRessourcesDuCours(base, cours, GenreGroupe) > 0;
}

namespace {
using emRessource = std::pair<std::uint8_t, std::uint32_t>;
// The kinds used in the selection's pairs. They are compared directly with the first member of
// each pair, so they must match the numbers the caller puts there.
constexpr std::uint8_t emGroupe = 1, emClasse = 2, emPartie = 3;

// The classes and parts a selected row stands for.
std::vector<emRessource> emComposantes(TNetBase* base, const emRessource& r) {
  // A class or a part stands for itself; a group is replaced by its components, so two groups
  // sharing one class are found in conflict through that class.
  if (r.first != emGroupe) return {r};
  return TRelationGroupeComposante::ListeComposantesGroupe(base, r.second);
}
bool emEnConflit(TNetBase* base, const emRessource& a, const emRessource& b) {
  // Conflict is symmetric: the class-and-part case is written for both orders, and the link
  // between two parts is looked up both ways round. Two different classes match no case and are
  // compatible. For example, class 5 and part 12 conflict when part 12 belongs to class 5.
  if (a == b) return true;
  if (a.first == emClasse && b.first == emPartie) return TAccesPartiesDeClasse::GetClasse(base, b.second) == a.second;
  if (a.first == emPartie && b.first == emClasse) return TAccesPartiesDeClasse::GetClasse(base, a.second) == b.second;
  if (a.first == emPartie && b.first == emPartie)
    return TRelationPartiesDeClasse::SontPartiesLiees(base, a.second, b.second) ||
           TRelationPartiesDeClasse::SontPartiesLiees(base, b.second, a.second);
  return false;
}
}  // namespace

bool CompatiblesPourCoursCommun(TNetBase* base, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection) {
  if (base == nullptr) return false;
  // Each pair of rows is compared once: three rows give 0-1, 0-2 and 1-2. An empty or single-row
  // selection has no pair and is compatible, as is a group without components with anything else.
  // The same class selected twice conflicts with itself.
  for (std::size_t i = 0; i < selection.size(); ++i)
    for (std::size_t j = i + 1; j < selection.size(); ++j)
      for (const emRessource& a : emComposantes(base, selection[i]))
        for (const emRessource& b : emComposantes(base, selection[j]))
          if (emEnConflit(base, a, b)) return false;
  return true;
}

bool GestionParEleves(TNetBase* base) { return base != nullptr && GestionParEleveDeBase(base); }

bool AvecDisciplines(TNetBase* base) {
  if (base == nullptr || TDiscipline::Table(base) == nullptr) return false;
  // The record meaning "no discipline" is counted by the table, so it is allowed for: if it
  // exists, a count of 1 answers no and 2 answers yes; if it does not, a single record is enough.
  const std::uint32_t vide = TDiscipline::NumeroVide(base) != 0 ? 1 : 0;
  return TDiscipline::Nombre(base) > vide;
}

std::uint32_t NombreCalendriers(TNetBase* base) { return base != nullptr ? TCalendrier::Nombre(base) : 0; }

bool PremierCalendrierSansSemaineCloturee(TNetBase* base) {
  const TDomaineAffiche* domaine = emDomaine(base);
  // Index 1 is the calendar's rank, not a position counted from zero.
  return domaine == nullptr || domaine->Cloturees[1].EstVide();
}

bool GestionAHE(TNetBase* base, std::string_view membre) {
  const auto* produit = dynamic_cast<const TNetBaseZoK*>(base);
  return produit != nullptr &&
         MembreFonctionnaliteActif(FonctionnalitesDeLaBase(produit->InfosLues()), "GestionAHE", membre);
}

bool RencontresSessionExtraites(TNetBase* base) {
  // Session 0 means that none is current, and returns before any meeting is read. Meetings that
  // cannot be read are skipped, and the first extracted one ends the loop.
  const std::uint32_t session = SessionRencontreCourante(base);
  if (session == 0) return false;
  TypeRencontre a;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session))
    if (TRencontre::LireArticle(base, n, a) && a.Extraite != 0) return true;
  return false;
}

}  // namespace etatmenus

// Installing replaces whatever was there without keeping it, so two displays cannot be registered
// at once and passing null removes the current one whoever installed it. The two pairs below work
// the same way.
void InstallerFenetresMenus(IFenetresMenus* fenetres) { FenetresInstallees = fenetres; }
IFenetresMenus* FenetresMenus() { return FenetresInstallees; }
void InstallerConseilsMenus(IConseilsMenus* conseils) { ConseilsInstalles = conseils; }
IConseilsMenus* ConseilsMenus() { return ConseilsInstalles; }
void InstallerRencontresMenus(IRencontresMenus* rencontres) { RencontresInstalles = rencontres; }
IRencontresMenus* RencontresMenus() { return RencontresInstalles; }

}  // namespace brevanor
