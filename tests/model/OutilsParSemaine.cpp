#include "model/OutilsParSemaine.h"

#include "model/courses/Cours.h"
#include "netbase/Transactions.h"

namespace brevanor::test {

namespace {

// Compares an occupation with the courses listed in TousLesCours, reading each one from the base
// at the time of the call. It keeps a plain pointer to the absences object, which must outlive it.
class TAnalyseurEssaiParSemaine : public IAnalyseurSuperposition {
 public:
  TAnalyseurEssaiParSemaine(TFaussesAbsencesParSemaine* absences, TNetBase* base) : Absences(absences), Base(base) {}
  void DefinirCoursEmprunteur(std::uint32_t) override {}
  // Builds the flags from scratch, ignoring the last argument, and refills Genants, so
  // CoursEnCollision answers for the latest call only. The course itself, unreadable courses and
  // parent courses are passed over.
  TypeGenes Analyser(std::uint32_t cours, const TypeOccupation& o, TypeGenes) override {
    Genants.clear();
    TypeGenes genes = 0;
    // Steps in a day, fixed here: it has to agree with Pas of the fake grid, 10 by default, or
    // days would be cut differently.
    const std::uint32_t pas = 10;
    for (const std::uint32_t g : *Absences->TousLesCours) {
      TypeCours c;
      if (g == cours || !TCours::Lire(Base, g, c) || c.Parente == PC_CoursPere) continue;
      // Same day, then half-open spans. A course at 12 for 2 steps takes 12 and 13, so an
      // occupation from 14 does not meet it; places 9 and 10 touch but fall on different days.
      if (c.Place / pas != o.Place / pas || c.Place + c.Duree <= o.Place || o.Place + o.Duree <= c.Place) continue;
      // Cancelled weeks do not collide: a course on weeks 3 and 4 with week 4 cancelled leaves
      // week 4 free.
      if ((Absences->DomaineEffectif(g) & o.Domaine).EstVide()) continue;
      Genants.push_back(g);
      genes |= GS_Collision;
      if (c.StatutCours != SC_EnseignementNormal) genes |= GS_Substitut;
      // Flags add up over the colliding courses: one imposed course is enough to make the whole
      // answer blocking, even beside courses that are merely placed.
      if (c.Etat == EC_Impose) genes |= GS_Impose | GS_Bloquant;
      if (c.Etat == EC_ToujoursPose) genes |= GS_ToujoursPose;
      if (c.Etat == EC_Impose || c.Etat == EC_ToujoursPose || c.Etat == EC_Pose) genes |= GS_PlaceNormalement;
    }
    return genes;
  }
  std::vector<std::uint32_t> CoursEnCollision() override { return Genants; }
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> CoursNormauxCouverts() override {
    return Absences->Couverts;
  }

 private:
  TFaussesAbsencesParSemaine* Absences;
  TNetBase* Base;
  std::vector<std::uint32_t> Genants;
};

// Puts the cancellations back as they were when the transaction first changed them.
class TRollbackAnnulationsEssai : public TInfosRollback {
 public:
  // The copies are taken here, so the record must be built before the change it is meant to undo.
  TRollbackAnnulationsEssai(TFaussesAbsencesParSemaine* faux, void* transaction)
      : Faux(faux), Transaction(transaction), Annules(faux->Annules), Prochaine(faux->Prochaine) {}
  // Forgets the transaction, so that a later one allocated at the same address gets its own
  // snapshot. The absences object must therefore still exist when the record is destroyed.
  ~TRollbackAnnulationsEssai() override { Faux->Inscrites.erase(Transaction); }
  void Annuler(TNetBaseZoK*) override {
    Faux->Annules = Annules;
    Faux->Prochaine = Prochaine;
  }

 private:
  TFaussesAbsencesParSemaine* Faux;
  void* Transaction;
  std::map<std::uint32_t, TAnnulationCours> Annules;
  std::uint32_t Prochaine;
};

}  // namespace

// The options are only noted for the tests; they do not alter how the analyser works.
std::unique_ptr<IAnalyseurSuperposition> TFaussesAbsencesParSemaine::CreerAnalyseur(std::uint32_t options) {
  OptionsAnalyseurs.push_back(options);
  return std::make_unique<TAnalyseurEssaiParSemaine>(this, Base);
}

bool TFaussesAbsencesParSemaine::LireAbsence(std::int32_t absence, TAbsenceParSemaine& lue) {
  const auto it = Absences.find(absence);
  if (it == Absences.end()) return false;
  lue = it->second;
  return true;
}

// Gives the current transaction and each enclosing one a snapshot, unless it already has an older
// one, which must win. If the outer transaction cancels week 3 and an inner one then week 4,
// undoing the inner brings back week 3 alone, undoing the outer brings back neither. Outside a
// transaction nothing is registered and changes stay.
void TFaussesAbsencesParSemaine::AvantChangement() {
  for (TNetTransaction* t = Base != nullptr ? Base->GetTransactionCourante() : nullptr; t != nullptr;
       t = t->GetTransactionEnglobante())
    if (Inscrites.insert(t).second) t->AjouterInfosRollback(new TRollbackAnnulationsEssai(this, t));
}

// One cancellation exists per course and cause; weeks are merged into it. Returns only the weeks
// newly cancelled: with 3 and 4 already there, asking for 4 and 5 returns 5.
TypeDomaineHebdomadaire TFaussesAbsencesParSemaine::AnnulerCours(std::uint32_t cours, std::int32_t cause,
                                                                 const TypeDomaineHebdomadaire& s) {
  AvantChangement();
  for (auto& [n, a] : Annules)
    if (a.Cours == cours && a.Cause == cause) {
      // Taken before the union, after which the difference would be empty.
      const TypeDomaineHebdomadaire ajoutees = s - a.Domaine;
      a.Domaine = a.Domaine | s;
      return ajoutees;
    }
  // No empty cancellation is created and no number is used up.
  if (s.EstVide()) return {};
  const std::uint32_t n = Prochaine++;
  Annules[n] = TAnnulationCours{n, cours, cause, s};
  return s;
}

// Returns the weeks really restored. A cancellation left without weeks stays in the map under its
// number, and AnnulerCours fills it again; only SupprimerAnnulations removes it.
TypeDomaineHebdomadaire TFaussesAbsencesParSemaine::RetablirCours(std::uint32_t cours, std::int32_t cause,
                                                                  const TypeDomaineHebdomadaire& s) {
  AvantChangement();
  for (auto& [n, a] : Annules)
    if (a.Cours == cours && a.Cause == cause) {
      const TypeDomaineHebdomadaire retirees = a.Domaine & s;
      a.Domaine = a.Domaine - s;
      return retirees;
    }
  return {};
}

// Course 0 asks for the cancellations of all courses. The list holds copies, in number order.
std::vector<TAnnulationCours> TFaussesAbsencesParSemaine::Annulations(std::uint32_t cours) {
  std::vector<TAnnulationCours> liste;
  for (const auto& [n, a] : Annules)
    if (cours == 0 || a.Cours == cours) liste.push_back(a);
  return liste;
}

void TFaussesAbsencesParSemaine::ModifierDomaineAnnulation(std::uint32_t annulation, const TypeDomaineHebdomadaire& s) {
  AvantChangement();
  // An unknown number throws std::out_of_range, whereas SupprimerAnnulations ignores unknown
  // numbers.
  Annules.at(annulation).Domaine = s;
}

void TFaussesAbsencesParSemaine::SupprimerAnnulations(const std::vector<std::uint32_t>& annulations) {
  AvantChangement();
  for (const std::uint32_t n : annulations) Annules.erase(n);
}

TypeDomaineHebdomadaire TFaussesAbsencesParSemaine::Domaine(std::uint32_t cours, std::int32_t cause) {
  for (const auto& [n, a] : Annules)
    if (a.Cours == cours && a.Cause == cause) return a.Domaine;
  return {};
}

TypeDomaineHebdomadaire TFaussesAbsencesParSemaine::DomaineEffectif(std::uint32_t cours) {
  TypeDomaineHebdomadaire d = TCours::GetDomaine(Base, cours);
  for (const auto& [n, a] : Annules)
    if (a.Cours == cours) d = d - a.Domaine;
  return d;
}

// Only writes the call down: the part stays in Crees, so SubstitutsIdentiques still finds it.
void TFauxSubstitutsParSemaine::DeposerSubstitut(std::uint32_t substitut, const TypeDomaineHebdomadaire& s) {
  Appels.push_back("-" + std::to_string(substitut) + s.EnTexte());
}

std::uint32_t TFauxSubstitutsParSemaine::CreerSubstitutPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& s,
                                                             std::uint32_t place, std::uint32_t duree) {
  // Raised before anything is noted, so a failed creation leaves neither a call nor a number
  // behind.
  if (EchouerCreation) throw std::runtime_error("Substitut non créé");
  Appels.push_back("+" + std::to_string(cours) + "@" + std::to_string(place) + "/" + std::to_string(duree) +
                   s.EnTexte());
  // Kept so that SubstitutsIdentiques can find the part by exact course, place, duration and
  // weeks. Substitutes from CreerSubstitut draw on the same numbers but are not entered here.
  Crees[Prochain] = TPartie{cours, place, duree, s};
  return Prochain++;
}

std::uint32_t TFauxSubstitutsParSemaine::CreerSubstitut(std::uint32_t coursTravail, std::uint32_t source, std::uint32_t place,
                                                        const TypeDomaineHebdomadaire& s) {
  if (EchouerCreation) throw std::runtime_error("Substitut non créé");
  Sources.push_back(source);
  std::string appel = "*" + std::to_string(place) + s.EnTexte();
  // The working course's relations are read now, so the text shows its resources as they stood at
  // the call.
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(Base, coursTravail))
    appel += " " + std::to_string(TRelationCoursRessource::GetGenreRessource(Base, r)) + ":" +
             std::to_string(TRelationCoursRessource::GetNumeroRessource(Base, r));
  Appels.push_back(appel);
  return Prochain++;
}

std::vector<std::uint32_t> TFauxSubstitutsParSemaine::SubstitutsIdentiques(std::uint32_t cours,
                                                                           const TypeDomaineHebdomadaire& s,
                                                                           std::uint32_t place, std::uint32_t duree) {
  std::vector<std::uint32_t> liste;
  for (const auto& [n, p] : Crees)
    if (p.Cours == cours && p.Place == place && p.Duree == duree && p.Semaines == s) liste.push_back(n);
  return liste;
}

// The parent's SetUp comes first because it provides the base whose address is copied into the
// fakes.
void BaseParSemaineEssai::SetUp() {
  BaseRelationsEssai::SetUp();
  absences.Base = base;
  absences.TousLesCours = &tousLesCours;
  substituts.Base = base;
  TServicesParSemaine& s = Edt().Services();
  s.Grille = &grille;
  s.Absences = &absences;
  s.Substituts = &substituts;
  ASSERT_TRUE(Edt().AjouterAbonne(&abonne));
}

// The subscriber and the services are members of this fixture, while the context is inherited and
// outlives them; no pointer to them may remain in the timetable object.
void BaseParSemaineEssai::TearDown() {
  Edt().RetirerAbonne(&abonne);
  Edt().Services() = {};
  BaseRelationsEssai::TearDown();
}

std::uint32_t BaseParSemaineEssai::CoursA(std::uint32_t place, std::uint32_t duree,
                                          const TypeDomaineHebdomadaire& semaines, std::uint8_t statut,
                                          std::uint8_t etat) {
  TypeCours c = Modele(place, duree);
  c.DomaineCours = semaines;
  c.StatutCours = statut;
  c.Etat = etat;
  const std::uint32_t n = CreerCours(c);
  // Makes the course visible to the analyser; one created without this helper is never reported as
  // a collision.
  tousLesCours.push_back(n);
  return n;
}

}  // namespace brevanor::test
