/*
 * Answers the course list's cells for one course number at a time, reading the base on each call
 * and storing no result in the object. Simple values come from a lookup by number or from a copy
 * of the course record. Texts written by the "CoursCourant" functions need the course table
 * standing on the course, so the table is moved and then put back. Counts, distribution, modality
 * and group texts go through Servir(), the export check through STS. The displayed period, read
 * from DomaineAffiche, supplies both the weeks given to the texts and the period tests.
 */
#include "ui/resources/courses/models/ColonnesCoursSources.h"

#include <vector>

#include "model/administration/Modalites.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Effectifs.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/ParametresModele.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/resources/courses/models/ListeCoursTextes.h"
#include "ui/resources/models/TextesCours.h"
#include "netbase/NetBase.h"
#include "platform/Horloge.h"

namespace brevanor {

namespace {

// A failed read gives a default-constructed course, whatever Lire had already written into c, so
// the callers need no failure path of their own.
TypeCours sourcesLire(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) c = TypeCours{};
  return c;
}

// A text of the course made current, the course table's position kept.
template <class F>
std::string sourcesTexteDuCours(TNetBase* base, std::uint32_t cours, F&& texteCourant) {
  // The text stays empty when there is no course table or the course is not found; texteCourant
  // runs only once the table stands on the course.
  std::string texte;
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr) return texte;
  // Must be built before AllerA moves the table. It lives until the return, so the text is
  // finished before the position is given back.
  const TPositionGardee position(t);
  if (t->AllerA(cours)) texteCourant(texte);
  return texte;
}

}  // namespace

TypeDomaineHebdomadaire TSourceColonnesCoursBase::Semaines() {
  return DomaineAffiche(*Base->Contexte(), Base->GetNumero()).Domaine;
}

// The number that marks a course as not placed is also the count of places: a place is in the grid
// only when it is below it, the test TexteJour and TexteHeure make.
std::uint32_t TSourceColonnesCoursBase::PlacesSemaine() { return TCours::NonPlace(Base); }

// The period comes from the same DomaineAffiche call as the weeks of Semaines(), so this test and
// the cell texts speak of the same period.
bool TSourceColonnesCoursBase::HorsPeriode(std::uint32_t cours) {
  return TCours::HorsPeriode(Base, cours, DomaineAffiche(*Base->Contexte(), Base->GetNumero()).PeriodeCourante);
}

bool TSourceColonnesCoursBase::PeriodeCloturee() {
  return TPeriode::EstCloturee(Base, DomaineAffiche(*Base->Contexte(), Base->GetNumero()).PeriodeCourante);
}

std::string TSourceColonnesCoursBase::TexteDuree(std::uint32_t cours) {
  std::string texte;
  TOutilDuree::FormaterDuree(*Base->Contexte(), TCours::GetDureeStockee(Base, cours), texte);
  return texte;
}

// Places run through the week day by day, so the quotient by PasParJour is the day and the
// remainder the slot within it. With 20 steps a day, place 47 is day 2 (47 / 20), slot 7 (47 %
// 20). The day is counted from the grid's first day, hence the conversion before naming it.
std::string TSourceColonnesCoursBase::TexteJour(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const std::uint32_t place = TCours::GetPlaceDe(Base, c);
  // Tests PasParJour first, as the division below would fail on 0; a course that is not placed has
  // no day and gives an empty text.
  if (grille.PasParJour == 0 || place >= TCours::NonPlace(Base)) return {};
  return NomJourSemaine(
      TJoursOuvres::NumeroJourSemaineSelonPremierJour(grille.PremierJourSemaine, place / grille.PasParJour), false);
}

// Uses the slot part of the place, with the same guards as TexteJour, so the two texts are empty
// together for an unplaced course. The hour can also be empty alone, when the base has no class
// services.
std::string TSourceColonnesCoursBase::TexteHeure(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const std::uint32_t place = TCours::GetPlaceDe(Base, c);
  if (grille.PasParJour == 0 || place >= TCours::NonPlace(Base)) return {};
  IServicesClasses* s = ServicesDesClasses(*Base->Contexte(), Base->GetNumero());
  return s != nullptr ? s->TexteHeurePlace(0, place % grille.PasParJour) : std::string();
}

// Calendar number 0 means none and is not looked up.
std::string TSourceColonnesCoursBase::NomCalendrier(std::uint32_t cours) {
  const std::uint32_t calendrier = TCours::GetCalendrier(Base, cours);
  return calendrier == 0 ? std::string() : TCalendrier::GetNom(Base, calendrier);
}

// An unreadable course keeps the defaults of f: no text, and Forcee false so nothing is
// underlined.
TFrequenceCoursTexte TSourceColonnesCoursBase::Frequence(std::uint32_t cours) {
  TFrequenceCoursTexte f;
  TypeCours c;
  if (TCours::Lire(Base, cours, c)) LibelleFrequenceCours(Base, c, f.Texte, f.Forcee);
  return f;
}

std::uint32_t TSourceColonnesCoursBase::NombrePlacesPossibles(std::uint32_t cours) {
  return Servir().NombrePlacesPossibles(cours);
}

std::string TSourceColonnesCoursBase::TexteRepartition(std::uint32_t cours) { return Servir().TexteRepartition(cours); }

// The subject number is passed on without a test for 0, so TMatiere decides the colour of a course
// without subject.
std::uint32_t TSourceColonnesCoursBase::CouleurMatiere(std::uint32_t cours) {
  return TMatiere::GetCouleur(Base, TCours::GetMatiere(Base, cours));
}

std::string TSourceColonnesCoursBase::TexteProfesseurs(std::uint32_t cours) {
  const TypeDomaineHebdomadaire semaines = Semaines();
  return sourcesTexteDuCours(Base, cours, [&](std::string& t) { TexteRessourcesCoursCourant(Base, {}, semaines, t); });
}

std::string TSourceColonnesCoursBase::TexteMatiere(std::uint32_t cours) {
  return TMatiere::LibelleDe(Base, TCours::GetMatiere(Base, cours));
}

// The value left in genres is not used; only the text is returned.
std::string TSourceColonnesCoursBase::TexteClasses(std::uint32_t cours) {
  const TypeDomaineHebdomadaire semaines = Semaines();
  std::uint8_t genres = 0;
  return sourcesTexteDuCours(Base, cours,
                             [&](std::string& t) { TexteClassesCoursCourant(Base, genres, {}, semaines, t); });
}

std::string TSourceColonnesCoursBase::TexteEffectif(std::uint32_t cours) {
  const TypeDomaineHebdomadaire semaines = Semaines();
  return sourcesTexteDuCours(Base, cours, [&](std::string& t) { TexteEffectifCoursCourant(Base, semaines, t); });
}

std::string TSourceColonnesCoursBase::TexteGroupeAGenerer(std::uint32_t cours) {
  return Servir().TexteGroupeAGenerer(cours, Semaines());
}

// Follows the steps of sourcesTexteDuCours by hand because TexteSallesCoursCourant returns its
// text instead of filling one. The returned string is built before position is destroyed, so the
// course is still current while it is read.
std::string TSourceColonnesCoursBase::TexteSalles(std::uint32_t cours) {
  TNetGenre* t = TCours::Table(Base);
  if (t == nullptr) return {};
  const TPositionGardee position(t);
  if (!t->AllerA(cours)) return {};
  return TexteSallesCoursCourant(Base, Semaines());
}

std::string TSourceColonnesCoursBase::TexteSite(std::uint32_t cours) {
  const TypeDomaineHebdomadaire semaines = Semaines();
  return sourcesTexteDuCours(Base, cours, [&](std::string& t) { TexteSiteCoursCourant(Base, semaines, t); });
}

std::string TSourceColonnesCoursBase::NomDiscipline(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  return c.Discipline == 0 ? std::string() : TDiscipline::GetNom(Base, c.Discipline);
}

std::string TSourceColonnesCoursBase::LibelleDiscipline(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  return c.Discipline == 0 ? std::string() : TDiscipline::GetLibelle(Base, c.Discipline);
}

// Alternation numbers 0 and 1 have no code shown: the cell gets the course's number of weeks over
// the whole year. With 18 weeks, alternation 1 gives "18" and numerique true; alternation 3 gives
// its code and numerique false.
std::string TSourceColonnesCoursBase::TexteAlternance(std::uint32_t cours, bool& numerique) {
  const TypeCours c = sourcesLire(Base, cours);
  numerique = c.Alternance <= 1;
  if (!numerique) return TAlternance::Code(Base, c.Alternance);
  return std::to_string(TCours::NombreSemaines(c, TypeDomaineHebdomadaire::AnneeEntiere()));
}

std::string TSourceColonnesCoursBase::TexteModalite(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  return c.Modalite == 0 ? std::string() : TModalite::GetCode(Base, c.Modalite);
}

// The service is asked only for a co-teaching course; for the others the answer is false without
// any check.
bool TSourceColonnesCoursBase::ModaliteIncorrecte(std::uint32_t cours) {
  return TCours::EstCoEnseignement(Base, cours) && Servir().ModaliteIncorrecte(cours);
}

std::string TSourceColonnesCoursBase::TextePonderation(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  return c.Ponderation == 0 ? std::string() : TPonderation::GetNom(Base, c.Ponderation);
}

// Gathers the weeks of each resource relation that can be read, skipping the others, and compares
// them with the course's DomainePotentiel.
bool TSourceColonnesCoursBase::RessourceAutresSemaines(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  std::vector<TypeDomaineHebdomadaire> semaines;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
    TypeRelationCoursRessource r;
    if (TRelationCoursRessource::Lire(Base, relation, r)) semaines.push_back(r.DomaineRelation);
  }
  return RessourceAutresSemainesCours(c.DomainePotentiel, semaines);
}

// Compares the course's weighting with those of its child courses and its resource relations.
// Resource values are passed as stored, 0 included, since PonderationDifferenteCours takes 0 as
// the course's own.
bool TSourceColonnesCoursBase::PonderationDifferente(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  std::vector<std::uint32_t> fils, ressources;
  for (const std::uint32_t f : TCours::GetCoursFils(Base, cours)) fils.push_back(sourcesLire(Base, f).Ponderation);
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
    TypeRelationCoursRessource r;
    if (TRelationCoursRessource::Lire(Base, relation, r)) ressources.push_back(r.Ponderation);
  }
  return PonderationDifferenteCours(c.Ponderation, fils, ressources);
}

std::uint16_t TSourceColonnesCoursBase::Indicateurs(std::uint32_t cours) { return TCours::Indicateurs(Base, cours); }

// STS needs no null test: the constructor puts STSDefaut in place of a nil interface, which
// answers kind 0 and no flags.
void TSourceColonnesCoursBase::ControleSTSWEB(std::uint32_t cours, std::uint8_t& genre, std::uint32_t& drapeaux) {
  STS->ControlerCours(cours, genre, drapeaux);
}

bool TSourceColonnesCoursBase::RepartitionStandard(std::uint32_t cours) { return Servir().RepartitionStandard(cours); }

// Label number 0 means none and gives an empty text.
std::string TSourceColonnesCoursBase::NomLibelle(std::uint32_t cours) {
  const TypeCours c = sourcesLire(Base, cours);
  return c.LibelleCours == 0 ? std::string() : LibelleDeLibelleCours(Base, c.LibelleCours);
}

// An empty Maintenant falls back to the platform's clock; setting it makes the text independent of
// the real time.
std::string TSourceColonnesCoursBase::TexteDateModification(std::uint32_t cours) {
  const double maintenant = Maintenant ? Maintenant() : platform::MaintenantDateHeure();
  return sourcesTexteDuCours(Base, cours,
                             [&](std::string& t) { TexteDerniereModifCoursCourant(Base, maintenant, t); });
}

bool TSourceColonnesCoursBase::EstCoEnseignement(std::uint32_t cours) { return TCours::EstCoEnseignement(Base, cours); }

}  // namespace brevanor
