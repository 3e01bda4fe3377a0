#include "model/conversion/ConversionEtapesD.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/objects/Classe.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/establishment/RepartitionCours.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/reference/year/ServicesAlternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FractionnementCours.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "platform/Debogueur.h"

namespace brevanor {

namespace {

using ED = TEtapeConversion;

// ---- The yearly alternation relations of every calendar made again.

// For no calendar, then each calendar in rank order: every relation tying the whole-year period
// to it is deleted (the default one too) and the calendar's yearly relations are created again
// by their order; the weeks of the alternations whose relations were deleted are given back as
// they were read before the yearly ones are made. Then the relation table runs its own checks.
// Without the alternation services the whole-year period is unknown: the step is not done.
bool etapesDRelationsAnnuelles(TNetBase* base, const TOptionsEtapeConversion& options) {
  IAlternancesPeriodes* alternances = AlternancesPeriodes(base);
  const std::uint32_t annee = alternances != nullptr ? alternances->PeriodeAnneeComplete() : 0;
  if (annee == 0) return false;
  TNetGenre* relations = TableRelationsAlternancePeriodeCalendrier(base);
  if (relations == nullptr) return true;
  std::vector<std::uint32_t> calendriers{0};
  if (TNetGenre* t = TCalendrier::Table(base))
    for (std::uint32_t c : NumerosSelonIndex(t, 4)) calendriers.push_back(c);
  for (std::uint32_t calendrier : calendriers) {
    const std::vector<std::uint32_t> annuelles = RelationsDeCalendrierEtPeriode(base, calendrier, annee);
    // The weeks of every alternation of the calendar as read: a deletion sets them again.
    std::map<std::uint32_t, TypeDomaineHebdomadaire> lues;
    if (!annuelles.empty())
      for (const auto& [n, relation] : RelationsAlternancePeriodeCalendrier(base))
        if (relation.NumeroCalendrier == calendrier && !lues.contains(relation.NumeroAlternance))
          lues[relation.NumeroAlternance] = alternances->DomaineAlternance(relation.NumeroAlternance);
    for (std::uint32_t r : annuelles) {
      if (!TypeQo::Existe(relations->Curseur(), r)) continue;  // gone with an earlier one
      TResultatParCode* resultat = nullptr;
      (void)SupprimerRelationAlternancePeriodeCalendrier(base, r, true, &resultat);
      Liberer(resultat);
    }
    for (const auto& [alternance, semaines] : lues)
      if (alternance != 0 && !(alternances->DomaineAlternance(alternance) == semaines))
        alternances->ModifierDomaineAlternance(nullptr, alternance, semaines);
    TResultatParCode* resultat = nullptr;
    (void)CreerRelationsAlternancesAnnuellesCalendrier(base, calendrier, &resultat);
    Liberer(resultat);
  }
  auto verification = CreerPossede<TOptionsVerification>(OV_Globale, options.NiveauControle, false);
  if (TErreur* erreur = relations->Verifier(verification.get())) Liberer(erreur);
  return true;
}

// ---- The group-name precisions of replacement courses.

// Each replacement course that is not a father, relation by relation (course, genre, resource
// order): a group, class or class-part relation that repeats the previous relation, or whose
// resource's composition no longer matches, loses its group name through the precision order.
bool etapesDSubstitutsSimples(TContexteApplication& contexte, std::int32_t numero, TNetBase* base,
                              ISubstitutsConversion* substituts) {
  if (substituts == nullptr) return false;
  TNetGenre* table = TCours::Table(base);
  if (table == nullptr) return true;
  for (std::uint32_t cours : NumerosSelonIndex(table, 0)) {
    TypeCours c;
    if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_Remplacement || c.Parente == PC_CoursPere) continue;
    std::uint8_t genrePrecedent = NombreGenresRessources;
    std::uint32_t ressourcePrecedente = 0;
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
      TypeRelationCoursRessource r;
      if (!TRelationCoursRessource::Lire(base, relation, r)) continue;
      const bool repetee = r.GenreRessource == genrePrecedent && r.Ressource == ressourcePrecedente;
      genrePrecedent = r.GenreRessource;
      ressourcePrecedente = r.Ressource;
      if (r.GenreRessource < GenreGroupe || r.GenreRessource > GenrePartieDeClasse || r.NomGroupe.Longueur == 0)
        continue;
      if (!repetee && substituts->CompositionConforme(cours, relation)) continue;
      TResultat* resultat = nullptr;
      (void)ModifierPrecisionRelationCoursRessource(&contexte, numero, relation, MPNomGroupe, {}, 0, 0, 0, &resultat);
      Liberer(resultat);
    }
  }
  return true;
}

// ---- The calendars of classes and courses.

class TCalendriersClassesD {
 public:
  TCalendriersClassesD(TContexteApplication& contexte, std::int32_t numero, TNetBase* base, TEmploiDuTemps& facade,
                       IRessourcesClasses& classes, IClassesLieesConversion& liees,
                       std::vector<std::uint32_t> calendriers)
      : Contexte(contexte), Numero(numero), Base(base), Facade(facade), Classes(classes), Liees(liees),
        Calendriers(std::move(calendriers)) {}

  void Executer() {
    DonnerCalendriersAuxClasses();
    // Every course without a calendar takes the first one (a father's children with it).
    std::vector<std::uint32_t> sansCalendrier;
    for (std::uint32_t cours : LesCours()) {
      TypeCours c;
      if (TCours::Lire(Base, cours, c) && c.Parente != PC_CoursFils && c.Calendrier == 0) sansCalendrier.push_back(cours);
    }
    if (!sansCalendrier.empty()) (void)Facade.CalendrierCours(sansCalendrier, Calendriers[0]);
    if (Calendriers.size() < 2) return;
    SupprimerGroupesACheval();
    for (std::uint32_t cours : LesCours()) {
      TypeCours c;
      if (!TCours::Lire(Base, cours, c) || c.Parente == PC_CoursFils || !ACalendriersMeles(cours, c.Calendrier)) continue;
      if (c.Parente != PC_CoursPere) {
        Separer(cours);
        continue;
      }
      // A father is loaded with its children into the course sheet and turned into simple
      // courses by teacher; each of them is then treated.
      if (IServicesFicheCours* fiche = ServicesFicheCours(Contexte, Numero)) fiche->AjouterCoursFicheCours(cours);
      const std::vector<std::uint32_t> selection{cours};
      for (std::uint32_t simple : RepartirParProfesseur(Base, &selection, false).CoursObtenus) Separer(simple);
    }
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBase* Base;
  TEmploiDuTemps& Facade;
  IRessourcesClasses& Classes;
  IClassesLieesConversion& Liees;
  std::vector<std::uint32_t> Calendriers;  // in rank order

  std::vector<std::uint32_t> LesCours() const {
    TNetGenre* t = TCours::Table(Base);
    return t != nullptr ? NumerosSelonIndex(t, 0) : std::vector<std::uint32_t>{};
  }
  void DonnerCalendrier(const std::vector<std::uint32_t>& classes, std::uint32_t calendrier) {
    if (classes.empty()) return;
    // A refusal leaves those classes as they are and the run goes on.
    if (TResultat* r = Classes.ModifierCalendrierClasses(classes, calendrier, 0)) Liberer(r);
    if (IServicesRepartition* s = ServicesRepartition(Contexte, Numero)) s->SignalerModificationSession();
  }
  // Each class without a calendar, in the class index 3 order, takes the calendar of the
  // classes linked to it when they have one, the first calendar when they have none; when they
  // have several, it and each of them without a calendar take the first one.
  void DonnerCalendriersAuxClasses() {
    TNetGenre* table = TAccesClasses::Table(Base);
    if (table == nullptr) return;
    for (std::uint32_t classe : NumerosSelonIndex(table, 3)) {
      if (Classes.Calendrier(GenreClasse, classe) != 0) continue;
      std::set<std::uint32_t> leurs;
      std::vector<std::uint32_t> sansCalendrier{classe};
      for (std::uint32_t liee : Liees.ClassesLiees(classe)) {
        if (liee == classe) continue;
        if (const std::uint32_t c = Classes.Calendrier(GenreClasse, liee)) leurs.insert(c);
        else sansCalendrier.push_back(liee);
      }
      if (leurs.size() == 1) DonnerCalendrier({classe}, *leurs.begin());
      else if (leurs.empty()) DonnerCalendrier({classe}, Calendriers[0]);
      else DonnerCalendrier(sansCalendrier, Calendriers[0]);
    }
  }
  std::uint32_t CalendrierDe(std::uint8_t genre, std::uint32_t ressource) const {
    return Classes.Calendrier(genre, ressource);
  }
  // The groups whose components belong to more than one calendar, deleted by one array order.
  void SupprimerGroupesACheval() {
    std::vector<std::uint32_t> groupes;
    for (std::uint32_t groupe : Classes.Groupes()) {
      std::set<std::uint32_t> leurs;
      for (const auto& [genre, composante] : TAccesGroupes::ComposantesDeGroupe(Base, groupe))
        leurs.insert(CalendrierDe(genre, composante));
      if (leurs.size() > 1) groupes.push_back(groupe);
    }
    if (groupes.empty()) return;
    TResultatParCode* resultat = nullptr;
    (void)ExecuterSurTableauGenre(GenreTableGroupe, Base, "TOrdreSupprimerTableauDeGroupes", groupes, &resultat, 0);
    Liberer(resultat);
  }
  // The class and class-part relations of the course, split by whether their resource is of
  // the first calendar.
  void Relations(std::uint32_t cours, std::vector<std::uint32_t>& premier, std::vector<std::uint32_t>& autres) const {
    for (std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
      for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(Base, cours, genre))
        (CalendrierDe(genre, TRelationCoursRessource::GetNumeroRessource(Base, r)) == Calendriers[0] ? premier : autres)
            .push_back(r);
  }
  bool ACalendriersMeles(std::uint32_t cours, std::uint32_t calendrierCours) const {
    std::set<std::uint32_t> leurs;
    for (std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
      for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(Base, cours, genre))
        leurs.insert(CalendrierDe(genre, TRelationCoursRessource::GetNumeroRessource(Base, r)));
    return leurs.size() > 1 || (leurs.size() == 1 && *leurs.begin() != calendrierCours);
  }
  void Retirer(const std::vector<std::uint32_t>& relations) {
    if (relations.empty()) return;
    TResultat* resultat = nullptr;
    (void)SupprimerRelationsCoursRessource(&Contexte, Numero, relations, &resultat);
    Liberer(resultat);
  }
  void Calendrier(std::uint32_t cours, std::uint32_t calendrier) {
    const std::vector<std::uint32_t> un{cours};
    (void)Facade.CalendrierCours(un, calendrier);
  }
  // The course leaves weeks 1 to 52; with relations of both sorts a copy takes those of the
  // other calendars and the second calendar, the course keeps those of the first calendar and
  // takes it; with one sort the course takes the first or the second calendar.
  void Separer(std::uint32_t cours) {
    DeposerCoursSurDomaine(Base, cours, TypeDomaineHebdomadaire::AnneeEntiere(), false);
    std::vector<std::uint32_t> premier, autres;
    Relations(cours, premier, autres);
    if (premier.empty() || autres.empty()) {
      Calendrier(cours, premier.empty() ? Calendriers[1] : Calendriers[0]);
      return;
    }
    const std::uint32_t copie = DupliquerCours(Facade, cours, TypeDomaineHebdomadaire::AnneeEntiere(), 0);
    if (copie == 0) return;  // the course stays as it is and the run goes on
    std::vector<std::uint32_t> premierCopie, autresCopie;
    Relations(copie, premierCopie, autresCopie);
    Retirer(premierCopie);
    Calendrier(copie, Calendriers[1]);
    Retirer(autres);
    Calendrier(cours, Calendriers[0]);
  }
};

// Needs the linked classes, the class services and the facade; with calendars only.
bool etapesDCalendriersClasses(TContexteApplication& contexte, std::int32_t numero, TNetBase* base,
                               IClassesLieesConversion* liees) {
  IRessourcesClasses* classes = ServicesClasses(contexte, numero).Classes;
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, numero);
  if (liees == nullptr || classes == nullptr || facade == nullptr) return false;
  TNetGenre* table = TCalendrier::Table(base);
  std::vector<std::uint32_t> calendriers = table != nullptr ? NumerosSelonIndex(table, 4) : std::vector<std::uint32_t>{};
  if (calendriers.empty()) return true;
  TCalendriersClassesD(contexte, numero, base, *facade, *classes, *liees, std::move(calendriers)).Executer();
  return true;
}

}  // namespace

std::uint32_t TracerSallesPreciseesPourGroupe(TContexteApplication& contexte, std::int32_t numeroBase, bool corriger) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* saisies = base != nullptr ? TableSaisiePrecision(base) : nullptr;
  if (saisies == nullptr || saisies->Curseur() == nullptr) return 0;
  std::uint32_t tracees = 0;
  for (std::uint32_t n : NumerosSelonIndex(saisies, 3)) {
    TypeSaisiePrecision s;
    if (!TypeQo::LireArticle(saisies->Curseur(), n, &s) || s.FormePrecision == 0) continue;
    std::uint8_t genre = 0;
    std::uint32_t salle = 0;
    if (!TRelationCoursRessource::GetRessource(base, s.NumeroRelationCoursRessource, genre, salle) ||
        genre != GenreSalle)
      continue;
    const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, s.NumeroRelationCoursRessource);
    TypeCours c;
    const std::uint8_t mode = TCours::Lire(base, cours, c) ? c.ModeRepartition : 0;
    platform::SortieDebogueur("!!! SALLE " + std::to_string(salle) + " (" + TAccesSalles::GetNom(base, salle) +
                              ") PRECISEE POUR GROUPE dans cours " + std::to_string(cours) + " répartition " +
                              TexteModeRepartition(mode));
    ++tracees;
    if (!corriger || !saisies->AllerA(n)) continue;
    // A refusal leaves the entry as it is and the run goes on.
    TResultatParCode* resultat = nullptr;
    if (ModifierFormePrecisionSaisiePrecision(saisies, 0, &resultat)) platform::SortieDebogueur("    (corrigé)");
    Liberer(resultat);
  }
  return tracees;
}

bool ExecuterEtapeConversionD(TContexteApplication& contexte, std::int32_t numeroBase, TEtapeConversion etape,
                              const TOptionsEtapeConversion& options) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) return false;
  const TServicesConversion& services = ServicesConversion(contexte, numeroBase);
  switch (etape) {
    case ED::RecreerRelationsAlternancesAnnuelles: return etapesDRelationsAnnuelles(base, options);
    case ED::TracerSallesPreciseesPourGroupe:
      (void)TracerSallesPreciseesPourGroupe(contexte, numeroBase, options.Corriger);
      return true;
    case ED::ConvertirCalendriersClasses:
      return etapesDCalendriersClasses(contexte, numeroBase, base, services.ClassesLiees);
    case ED::VerifierSubstitutsSimples: return etapesDSubstitutsSimples(contexte, numeroBase, base, services.Substituts);
    default: return false;
  }
}

}  // namespace brevanor
