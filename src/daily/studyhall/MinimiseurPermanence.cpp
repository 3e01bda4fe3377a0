#include "daily/studyhall/MinimiseurPermanence.h"

#include <algorithm>
#include <cmath>

#include "daily/studyhall/Permanence.h"
#include "daily/studyhall/PlagesPermanence.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/NiveauxResolution.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/Effectifs.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TMinimiseurPermanence, TObjetInterfacable, IInterruptible, IAmeliorationOptim)

namespace {

constexpr std::uint8_t mpStrategie = 14;

// A run's bracket: the tracker, the candidates and the initial model are let go however the
// run ends.
class TGardeLancement {
 public:
  explicit TGardeLancement(bool& enCours, ISuiveurTraitement*& suivi, std::vector<std::uint32_t>& candidats,
                           std::unique_ptr<TPermanence>& initial)
      : EnCours(enCours), Suivi(suivi), Candidats(candidats), Initial(initial) {
    EnCours = true;
  }
  ~TGardeLancement() {
    EnCours = false;
    Suivi = nullptr;
    Candidats.clear();
    Initial.reset();
  }

 private:
  bool& EnCours;
  ISuiveurTraitement*& Suivi;
  std::vector<std::uint32_t>& Candidats;
  std::unique_ptr<TPermanence>& Initial;
};

}  // namespace

TMinimiseurPermanence::TMinimiseurPermanence(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TypeDomaineHebdomadaire& semaines, bool eleves)
    : TObjetInterfacable(nullptr, false),
      Contexte(contexte),
      NumeroBase(numeroBase),
      Base(contexte.BaseExistante(numeroBase)),
      ElevesBase(eleves),
      Domaine(semaines) {
  if (Base != nullptr) Source = std::make_shared<TSourceCoursBase>(Base);
  ModeleCourant = NouveauModele();
}

TMinimiseurPermanence::~TMinimiseurPermanence() = default;

std::unique_ptr<TPermanence> TMinimiseurPermanence::NouveauModele() const {
  const bool eleves = ModeleCourant != nullptr ? ModeleCourant->EstEleves() : ElevesBase;
  std::unique_ptr<TPermanence> m = TPermanence::Creer(Base, Domaine, false, eleves, Source);
  m->SetMotifs(Motifs);
  m->SetPlages(Plages);
  m->SetSelectionClasses(SelectionClasses);
  if (ModeleCourant != nullptr) {
    m->SetEntite(ModeleCourant->GetEntite());
    m->SetBorneRamassage(false, ModeleCourant->GetBorneRamassage(false));
    m->SetBorneRamassage(true, ModeleCourant->GetBorneRamassage(true));
    std::vector<std::uint32_t> regimes;
    if (ModeleCourant->GetRegimes(regimes)) m->SetRegimes(regimes);
  }
  return m;
}

// ---- Settings

std::uint8_t TMinimiseurPermanence::GetEntite() const { return ModeleCourant->GetEntite(); }

std::uint8_t TMinimiseurPermanence::SetEntite(std::uint8_t entite) {
  if (EnCours || entite > EntiteEleves) return GetEntite();
  const std::uint8_t avant = GetEntite();
  if (entite == avant) return avant;
  if (entite == EntiteEleves || avant == EntiteEleves) {
    std::unique_ptr<TPermanence> m = TPermanence::Creer(Base, Domaine, false, entite == EntiteEleves, Source);
    m->SetMotifs(Motifs);
    m->SetPlages(Plages);
    m->SetSelectionClasses(SelectionClasses);
    m->SetBorneRamassage(false, ModeleCourant->GetBorneRamassage(false));
    m->SetBorneRamassage(true, ModeleCourant->GetBorneRamassage(true));
    PlagesTriees.reset();
    ModeleCourant = std::move(m);
    Invalider();
  }
  ModeleCourant->SetEntite(entite);
  return entite;
}

void TMinimiseurPermanence::SetRegimes(const std::vector<std::uint32_t>& regimes) {
  if (EnCours) return;
  (void)SetEntite(EntiteEleves);
  ModeleCourant->SetRegimes(regimes);
  Invalider();
}

void TMinimiseurPermanence::SetPlages(std::uint8_t options) {
  if (options == Plages) return;
  Plages = options;
  Invalider();
}

double TMinimiseurPermanence::Moyenne() { return ModeleCourant->GetMoyenne(); }
double TMinimiseurPermanence::EcartType() { return ModeleCourant->GetEcartType(); }
std::uint32_t TMinimiseurPermanence::Minimum() { return ModeleCourant->GetMinimum(); }
std::uint32_t TMinimiseurPermanence::Maximum() { return ModeleCourant->GetMaximum(); }
std::uint32_t TMinimiseurPermanence::NombreMaximum() { return ModeleCourant->GetNombreMaximum(); }

std::uint32_t CapaciteParDefautPermanence(double moyenne, std::uint32_t maximum) {
  if (moyenne != 0) return static_cast<std::uint32_t>(std::ceil(moyenne));
  return maximum <= 2 ? 1 : maximum / 2;
}

std::uint32_t TMinimiseurPermanence::CapaciteParDefaut() { return CapaciteParDefautPermanence(Moyenne(), Maximum()); }

std::uint32_t TMinimiseurPermanence::GetBorneRamassage(bool arrivee) const {
  return ModeleCourant->GetBorneRamassage(arrivee);
}

std::uint32_t TMinimiseurPermanence::SetBorneRamassage(bool arrivee, std::uint32_t pas) {
  const std::uint32_t avant = ModeleCourant->GetBorneRamassage(arrivee);
  const std::uint32_t apres = ModeleCourant->SetBorneRamassage(arrivee, pas);
  if (apres != avant) Invalider();
  return apres;
}

bool TMinimiseurPermanence::Recalculer(bool forcer, bool avecProgression) {
  if (forcer) Invalide = true;
  if (!Invalide) return false;
  if (avecProgression) Progresser(0, 0);
  PlagesTriees.reset();
  ModeleCourant->SetPlages(Plages);
  (void)ModeleCourant->Calculer();
  Invalide = false;
  if (avecProgression) Progresser(100, 0);
  return true;
}

bool TMinimiseurPermanence::LireIndicateur(bool effacer) {
  const bool v = Indicateur;
  if (effacer) Indicateur = false;
  return v;
}

std::uint32_t TMinimiseurPermanence::NombreEntites() const {
  if (GetEntite() != EntiteClasses) return TEleve::Nombre(Base);
  const std::uint32_t classes = TAccesClasses::Nombre(Base);
  return classes == 0 ? 0 : classes - 1;
}

void TMinimiseurPermanence::ReinitialiserFamille(bool reinitialiser) {
  if (reinitialiser && Base != nullptr) EffacerDrapeauxDeplacementCours(Base);
}

std::int32_t TMinimiseurPermanence::NiveauReprise() {
  TNiveauDeResolutionOptimisation& niveaux = EtatCalcul(Contexte, NumeroBase).NiveauxDeResolution();
  if (!niveaux.NiveauConserve(mpStrategie)) return -1;
  const std::uint32_t n = niveaux.NiveauxAuDessusDeBase(mpStrategie);
  return n == 0 ? -1 : static_cast<std::int32_t>(n) + 1;
}

// ---- The measure and the course list

void TMinimiseurPermanence::TrierPlages() {
  PlagesTriees = ModeleCourant->ListePlages();
  PlagesTriees->Trier(false);
}

void TMinimiseurPermanence::Preparer(bool avecProgression) {
  Position = 0, Total = 2;
  if (Recalculer(false, avecProgression)) CoursATraiter.clear();
  if (PlagesTriees == nullptr) TrierPlages();
  ConstruireListeCours();
  Total = static_cast<std::int32_t>(CoursATraiter.size());
}

void TMinimiseurPermanence::ChercherCandidats() {
  Candidats.clear();
  if (Base == nullptr) return;
  (void)TCours::PourChaqueSelon(
      Base,
      [](const TypeCours& c) {
        return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils && c.DansDomaine != 0 &&
               (c.Etat == EC_ToujoursPose || c.Etat == EC_Pose);
      },
      [this](std::uint32_t cours) {
        Candidats.push_back(cours);
        return false;
      });
}

std::uint32_t TMinimiseurPermanence::EvaluerCours(std::uint32_t place, std::uint32_t duree,
                                                  std::uint32_t& auMaximum) const {
  auMaximum = 0;
  std::uint32_t somme = 0;
  const std::uint32_t maximum = ModeleCourant->GetMaximum();
  for (std::uint32_t p = place; p < place + duree; ++p)
    if (TPlagePermanence* r = ModeleCourant->GetPlage(p)) {
      const std::uint32_t h = r->Effectif();
      if (h >= maximum) ++auMaximum;
      somme += h;
    }
  return somme;
}

// The course read again; false when it no longer exists. The beyond count (places above the
// threshold) decides with the sum whether the standard method proposes it.
bool TMinimiseurPermanence::EvaluerEntree(TCoursATraiter& entree) const {
  TypeCours c;
  if (!TCours::Lire(Base, entree.Cours, c)) return false;
  entree.Place = c.Place, entree.Duree = c.Duree, entree.Etat = c.Etat, entree.Parente = c.Parente,
  entree.ChoixSemaine = c.ChoixSemaine;
  entree.SommeEffectifs = EvaluerCours(entree.Place, entree.Duree, entree.NombreAuMaximum);
  return true;
}

namespace {

bool mpAuDessus(const TPermanence& m, const TCoursATraiter& e, std::uint32_t seuil) {
  for (std::uint32_t p = e.Place; p < e.Place + e.Duree; ++p)
    if (TPlagePermanence* r = m.GetPlage(p); r != nullptr && r->Effectif() > seuil) return true;
  return false;
}

}  // namespace

void TMinimiseurPermanence::TrierListe() {
  std::stable_sort(CoursATraiter.begin(), CoursATraiter.end(), [](const TCoursATraiter& a, const TCoursATraiter& b) {
    if (a.NombreAuMaximum != b.NombreAuMaximum) return a.NombreAuMaximum < b.NombreAuMaximum;
    const std::uint32_t ma = a.Duree == 0 ? 0 : a.SommeEffectifs / a.Duree, mb = b.Duree == 0 ? 0 : b.SommeEffectifs / b.Duree;
    if (ma != mb) return ma < mb;
    return a.Place < b.Place;
  });
}

void TMinimiseurPermanence::ConstruireListeCours() {
  CoursATraiter.clear();
  const std::uint32_t seuil = CapaciteCible == 0 ? 0 : CapaciteCible - 1;
  for (std::uint32_t cours : Candidats) {
    TCoursATraiter e;
    e.Cours = cours;
    if (!EvaluerEntree(e)) continue;
    // The standard method leaves out a course whose places are already crowded.
    if (!Avancee && mpAuDessus(*ModeleCourant, e, seuil) && e.SommeEffectifs > e.Duree * seuil) continue;
    CoursATraiter.push_back(e);
  }
  TrierListe();
}

TMotSemaines TMinimiseurPermanence::Semaines() { return MotDe(Domaine); }

std::uint32_t TMinimiseurPermanence::CoursSuivant(bool premierAppel) {
  if (premierAppel) IndiceCours = 0;
  if (IndiceCours == 0) {
    if (premierAppel) {
      ConstruireListeCours();
    } else {
      for (TCoursATraiter& e : CoursATraiter) (void)EvaluerEntree(e);
      TrierListe();
    }
  }
  const std::uint32_t seuil = CapaciteCible == 0 ? 0 : CapaciteCible - 1;
  while (IndiceCours < CoursATraiter.size()) {
    TCoursATraiter& e = CoursATraiter[IndiceCours++];
    if (!EvaluerEntree(e)) continue;
    if (Avancee || !mpAuDessus(*ModeleCourant, e, seuil) || e.Duree * seuil >= e.SommeEffectifs) return e.Cours;
  }
  IndiceCours = 0;
  return 0;
}

bool TMinimiseurPermanence::PlaceSuivante(std::int32_t& indice, std::uint32_t& place, std::uint32_t derniere,
                                          std::uint32_t premiere) {
  if (PlagesTriees == nullptr) {
    indice = -1;
    return false;
  }
  TPlagePermanence* r = nullptr;
  while (PlagesTriees->PlageSuivante(indice, r))
    if (r->GetPlace() >= premiere && r->GetPlace() <= derniere) {
      place = r->GetPlace();
      return true;
    }
  indice = -1;
  return false;
}

void TMinimiseurPermanence::ValiderDeplacement() {
  if (ModeleInitial == nullptr) {
    std::unique_ptr<TPermanence> nouveau = NouveauModele();
    ModeleInitial = std::move(ModeleCourant);
    ModeleCourant = std::move(nouveau);
  }
  PlagesTriees.reset();
  ModeleCourant->SetPlages(Plages);
  (void)ModeleCourant->Calculer();
  TrierPlages();
}

void TMinimiseurPermanence::EnregistrerAmelioration(std::uint32_t) { ValiderDeplacement(); }

bool TMinimiseurPermanence::EstAmelioration(const std::vector<std::uint32_t>&) {
  std::unique_ptr<TPermanence> essai = NouveauModele();
  (void)essai->Calculer();
  IOptimiseurEvaluationPermanence* nouvelle = essai->GetEvaluation();
  IOptimiseurEvaluationPermanence* actuelle = ModeleCourant->GetEvaluation();
  return nouvelle != nullptr && actuelle != nullptr && nouvelle->EstMeilleurQue(actuelle);
}

void TMinimiseurPermanence::Progresser(std::uint32_t pourcentage, std::uint32_t passe) {
  if (pourcentage < 100 && Total > 0 && Position >= 0 && Position < Total)
    pourcentage = static_cast<std::uint32_t>((Position + 1) * 100 / Total);
  if (Suivi != nullptr) Suivi->Avancement(pourcentage, passe);
}

bool TMinimiseurPermanence::EstInterrompu() { return Suivi != nullptr && Suivi->EstInterrompu(); }

bool TMinimiseurPermanence::Lancer(std::uint32_t capacite, ISuiveurTraitement* suivi, bool reprise, bool avancee) {
  ModeleInitial.reset();
  TGardeLancement garde(EnCours, Suivi, Candidats, ModeleInitial);
  Suivi = suivi;
  Indicateur = false;
  CapaciteSaisie = capacite;
  (void)Recalculer(false, false);
  CapaciteCible = capacite != 0 ? capacite : CapaciteParDefaut();
  Avancee = avancee;
  ChercherCandidats();
  if (!reprise) EtatCalcul(Contexte, NumeroBase).NiveauxDeResolution().Reinitialiser(mpStrategie);
  Preparer(true);
  if (!CoursATraiter.empty()) {
    IndiceCours = 0;
    (void)StrategiesPlacement(Contexte, NumeroBase).MinimiserPermanences(*this, avancee);
    Invalider();
    (void)Recalculer(true, true);
  } else {
    Position = Total = 0;
    Progresser(100, 0);
  }
  return true;
}

bool TMinimiseurPermanence::InfosPlace(std::uint32_t place, std::uint32_t& duree, std::int32_t& effectif,
                                       std::int32_t& initial) {
  duree = 1, effectif = -1, initial = -1;
  if (TPlagePermanence* r = ModeleCourant->GetPlage(place)) {
    duree = r->GetDuree();
    effectif = static_cast<std::int32_t>(r->Effectif());
  }
  if (ModeleInitial != nullptr)
    if (TPlagePermanence* r = ModeleInitial->GetPlage(place)) initial = static_cast<std::int32_t>(r->Effectif());
  return effectif != -1 || initial != -1;
}

}  // namespace brevanor
