#include "engine/constraints/MoteurBase.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/EtapesConversionMoteur.h"
#include "engine/constraints/MasquesCoursMoteur.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceContraintesBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/SourceReglesBase.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/softenings/RelationsAssouplissementMatiere.h"
#include "engine/constraints/softenings/Violations.h"
#include "engine/constraints/subjects/MatieresMoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/search/StrategiesRecherche.h"
#include "engine/verifier/SourceVerificateurBase.h"
#include "model/courses/Cours.h"
#include "model/establishment/OccupationRessources.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {
// The week-by-week layer's place values: the week-by-week set fills the context's table and
// the current diagnostics for the course on the weeks, the excluded course left out and the
// options' causes ignored (the replacement causes, for a substitution course). The resource
// the layer names is read afterwards by its displays, the set evaluating every resource.
class TValeursPlacesParSemaineMoteur : public IValeursPlacesParSemaine {
 public:
  explicit TValeursPlacesParSemaineMoteur(TContexteEvaluation& contexte) : Contexte(contexte) {}
  void RemplirValeursPlaces(std::uint32_t cours, std::uint8_t, std::uint32_t, const TypeDomaineHebdomadaire& semaines,
                            std::uint32_t coursExclu, std::uint64_t options) override {
    Contexte.JeuParSemaine().RemplirValeursPlaces(cours, MotDe(semaines) & MotAnnee, 1, true, TypeDiagnostics{options},
                                                  Contexte.ValeursPlacesParSemaine(), coursExclu, 0);
  }

 private:
  TContexteEvaluation& Contexte;
};

// The rooms' services of a base with the yearly occupancy of its rooms read by the engine: a
// room's peak over weeks, and the count and marks at a week and place of its yearly occupancy
// with its members, every course counted (kept for the last rooms read while the courses,
// relations, rooms, room relations and availabilities are unchanged); the meeting rooms and
// the violations passed on to the services installed before.
class TServicesSallesMoteur : public IServicesSalles {
 public:
  TServicesSallesMoteur(TSourceCoursBase& source, std::uint32_t nombrePlaces, IServicesSalles* suivant)
      : Source(source), NombrePlaces(nombrePlaces), Suivant(suivant) {
    Estampilles.Suivre(source.Base(), {GenreCours.Nom, GenreRelationCoursRessource.Nom, GenreTableSalle.Nom,
                                       GenreRelationSalles.Nom, GenreDisponibilite.Nom});
  }
  IServicesSalles* ServicesPrecedents() const { return Suivant; }

  std::vector<std::uint32_t> RelationsSessionRencontreDeSalle(std::uint32_t salle) override {
    return Suivant != nullptr ? Suivant->RelationsSessionRencontreDeSalle(salle) : std::vector<std::uint32_t>{};
  }
  TResultat* ModifierSalleRelationSessionRencontre(std::uint32_t relation, std::uint32_t salle,
                                                   std::uint8_t mode) override {
    return Suivant != nullptr ? Suivant->ModifierSalleRelationSessionRencontre(relation, salle, mode)
                              : Creer<TResultatParCode>(ModuleSalle, 9, salle);
  }
  TResultat* SupprimerRelationsSessionRencontre(const std::vector<std::uint32_t>& relations,
                                                std::uint8_t mode) override {
    if (relations.empty()) return nullptr;
    return Suivant != nullptr ? Suivant->SupprimerRelationsSessionRencontre(relations, mode)
                              : Creer<TResultatParCode>(ModuleSalle, 9, NumeroAucun);
  }
  std::vector<std::uint32_t> ProfesseursEnSession(std::uint32_t salle, std::uint32_t session) override {
    return Suivant != nullptr ? Suivant->ProfesseursEnSession(salle, session) : std::vector<std::uint32_t>{};
  }
  bool ViolationsDeSalle(std::uint32_t salle) override { return Suivant != nullptr && Suivant->ViolationsDeSalle(salle); }
  TResultat* SupprimerViolationsDeSalle(std::uint32_t salle) override {
    return Suivant != nullptr ? Suivant->SupprimerViolationsDeSalle(salle) : nullptr;
  }

  std::uint32_t PicOccupation(std::uint32_t salle, const TypeDomaineHebdomadaire& semaines) override {
    return OccupationMaxSalle(Source, NombrePlaces, salle, MotDe(semaines) & MotAnnee);
  }
  std::uint32_t CompteOccupation(std::uint32_t salle, std::uint32_t semaine, std::uint32_t place) override {
    return semaine <= 52 ? Annuel(salle).ValeurCase(static_cast<std::int32_t>(semaine), place) : 0;
  }
  bool MarqueOccupation(std::uint32_t salle, std::uint32_t semaine, std::uint32_t place) override {
    return semaine <= 52 && (Annuel(salle).IndicateursCase(static_cast<std::int32_t>(semaine), place) &
                             (CaseDispoGenre1 | CaseDispoGenre2)) != 0;
  }

 private:
  static constexpr std::size_t Gardees = 4;

  const TZoKAnnuelRessource& Annuel(std::uint32_t salle) {
    if (!Estampilles.AJour()) Occupations.clear();
    for (std::size_t i = 0; i < Occupations.size(); ++i)
      if (Occupations[i].first == salle) {
        // The most recent last.
        std::rotate(Occupations.begin() + static_cast<std::ptrdiff_t>(i),
                    Occupations.begin() + static_cast<std::ptrdiff_t>(i) + 1, Occupations.end());
        return *Occupations.back().second;
      }
    if (Occupations.size() == Gardees) Occupations.erase(Occupations.begin());
    auto annuel = std::make_unique<TZoKAnnuelRessource>(Source, false, NombrePlaces, &Source);
    annuel->CompterToujours(true);
    annuel->Remplir(GenreMoteurSalle, salle, true, MotAnnee, 0, false);
    Occupations.emplace_back(salle, std::move(annuel));
    return *Occupations.back().second;
  }

  TSourceCoursBase& Source;
  std::uint32_t NombrePlaces;
  IServicesSalles* Suivant;  // not owned
  TEstampillesTables Estampilles;
  std::vector<std::pair<std::uint32_t, std::unique_ptr<TZoKAnnuelRessource>>> Occupations;
};

// The yearly occupancy the occupancy checks of the model read: every course counted, the
// availabilities marked; the occupation of a father's steps by the resources of a child as the
// course mask computes it.
class TOccupationRessourcesMoteur : public IOccupationRessources {
 public:
  TOccupationRessourcesMoteur(TSourceCoursBase& source, std::uint32_t nombrePlaces, IOccupationRessources* suivant)
      : Source(source), NombrePlaces(nombrePlaces), Suivant(suivant) {}
  IOccupationRessources* Precedente() const { return Suivant; }
  std::vector<std::uint32_t> OccupationAnnuelle(std::uint8_t genre, std::uint32_t ressource, bool avecLiees,
                                                const TypeDomaineHebdomadaire& semaines,
                                                std::uint32_t coursExclu) override {
    TZoKAnnuelRessource annuel(Source, false, NombrePlaces, &Source);
    annuel.CompterToujours(true);
    annuel.Remplir(genre, ressource, avecLiees, MotDe(semaines) & MotAnnee, coursExclu, false);
    std::vector<std::uint32_t> cases(53 * static_cast<std::size_t>(NombrePlaces), 0);
    for (std::int32_t w = 0; w <= 52; ++w)
      for (std::uint32_t p = 0; p < NombrePlaces; ++p)
        cases[static_cast<std::size_t>(w) * NombrePlaces + p] = annuel.LireCase(w, p);
    return cases;
  }
  void OccupationFilsDuPere(std::uint32_t fils, std::vector<std::uint32_t>& semaineA,
                            std::vector<std::uint32_t>& semaineB) override {
    OccupationRessourcesDuFils(Source, fils, semaineA, semaineB);
  }

 private:
  TSourceCoursBase& Source;
  std::uint32_t NombrePlaces;
  IOccupationRessources* Suivant;  // not owned
};
using TOccupationMoteurEtat = TEtatsParBase<std::unique_ptr<TOccupationRessourcesMoteur>>;
const char occupationMoteurCle = 0;

void moteurBaseRetirer(TContexteApplication& contexte, std::int32_t numeroBase) {
  RetirerEtapesConversionMoteur(contexte, numeroBase);
  RetirerMasquesCoursMoteur(contexte, numeroBase);
  if (TContexteMoteur* moteur = ContexteMoteurExistant(contexte, numeroBase)) {
    if (moteur->Services != nullptr && ServicesMoteur(contexte, numeroBase) == moteur->Services.get())
      InstallerServicesMoteur(contexte, numeroBase, nullptr);
    LibererContexteMoteur(contexte, numeroBase);
  }
  if (auto* occupation = TOccupationMoteurEtat::Trouver(contexte, &occupationMoteurCle, numeroBase)) {
    if (*occupation && OccupationRessources(contexte, numeroBase) == occupation->get())
      InstallerOccupationRessources(contexte, numeroBase, (*occupation)->Precedente());
    TOccupationMoteurEtat::Retirer(contexte, &occupationMoteurCle, numeroBase);
  }
  RetirerSourceVerificateurBase(contexte, numeroBase);
  RetirerSourceReglesBase(contexte, numeroBase);
  TContexteEvaluation* ancien = ContexteEvaluation(contexte, numeroBase);
  if (ancien == nullptr) return;
  TServicesParSemaine& services = TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).Services();
  if (services.ValeursPlaces == ancien->ServiceParSemaine()) services.ValeursPlaces = nullptr;
  if (TServicesEmploiDuTemps& edt = ServicesEmploiDuTemps(contexte, numeroBase);
      edt.Violations != nullptr && edt.Violations == ancien->ViolationsEmploiDuTemps())
    edt.Violations = nullptr;
  // The relations' orders built from the courses: the subjects of the former weights logic no more.
  if (TMatieresMoteurBase* matieres = ancien->MatieresMoteur();
      matieres != nullptr && MatieresDesCours(contexte, numeroBase) == &matieres->Poids)
    InstallerMatieresDesCours(contexte, numeroBase, nullptr);
  // The rooms' services as they were: the room kind's own, or those installed before.
  auto* salles = static_cast<TServicesSallesMoteur*>(ancien->ServicesSallesMoteur());
  if (salles != nullptr && ServicesSalles(contexte, numeroBase) == salles) {
    InstallerServicesSalles(contexte, numeroBase, nullptr);
    if (ServicesSalles(contexte, numeroBase) != salles->ServicesPrecedents())
      InstallerServicesSalles(contexte, numeroBase, salles->ServicesPrecedents());
  }
}
}  // namespace

BV_DEFINIR_CLASSE(TCrochetsBaseMoteur, TObjetAbonne)

namespace {

// The violation manager of the base and its values over the base's softening set.
struct TCrochetsGestion {
  TContexteEvaluation* Evaluation = nullptr;
  TGestionViolationsBase* Gestion = nullptr;
};

TCrochetsGestion crochetsGestion(TContexteApplication* contexte, std::int32_t numero) {
  TCrochetsGestion g;
  g.Evaluation = contexte != nullptr ? ContexteEvaluation(*contexte, numero) : nullptr;
  g.Gestion = g.Evaluation != nullptr ? g.Evaluation->GestionViolations() : nullptr;
  return g;
}

// The error of a hook: the hook's name holding the failed step's text.
TErreur* crochetsEchec(const char* crochet, const char* etape) {
  TErreur* e = Creer<TErreur>(crochet);
  e->AjouterResultat(Creer<TErreur>(etape));
  return e;
}

bool crochetsApresSauver(const TCrochetsGestion& g) {
  if (g.Gestion == nullptr) return true;
  TValeursPlacesAssouplies valeurs(g.Evaluation->Etat(), g.Evaluation->Parametres().Dimensions,
                                   g.Evaluation->Assouplissements(), g.Gestion);
  return g.Gestion->ApresSauverBase(valeurs);
}

}  // namespace

TCrochetsBaseMoteur::TCrochetsBaseMoteur() = default;

TCrochetsBaseMoteur::TCrochetsBaseMoteur(TContexteApplication* contexte, std::int32_t numeroBase, TNetBase* base)
    : Contexte(contexte), Numero(numeroBase), Base(base) {
  const TEvenementsNetBase& e = EvenementsNetBase();
  const std::array<TypeEventId, 6> ids{e.AvantSauverTables,    e.ApresSauverTables,      e.AvantRestaurerTables,
                                       e.ApresRestaurerTables, e.AvantLibererSauvegarde, e.ApresAnnulerTransaction};
  if (Base != nullptr && e.ApresSauverTables != 0) Base->Abonner(this, ids);
}

TCrochetsBaseMoteur::~TCrochetsBaseMoteur() {
  if (Base != nullptr && Contexte != nullptr && Contexte->BaseExistante(Numero) == Base) Base->Desabonner(this);
}

TErreur* TCrochetsBaseMoteur::FaireSurAvantSauverBase() {
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  if (zok == nullptr) return crochetsEchec("FaireSurAvantSauverBase", "SauverInfosBase");
  InfosSauvees = std::make_unique<TypeInfosBase>(zok->Infos());
  return nullptr;
}

TErreur* TCrochetsBaseMoteur::FaireSurApresSauverBase() {
  if (!crochetsApresSauver(crochetsGestion(Contexte, Numero)))
    return crochetsEchec("FaireSurApresSauverBase", "G_Violations.ApresSauverBase");
  return nullptr;
}

TErreur* TCrochetsBaseMoteur::FaireSurAvantRestaurerBase(bool garderCopie) {
  TErreur* echec = nullptr;
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  if (zok == nullptr || InfosSauvees == nullptr) {
    echec = crochetsEchec("FaireSurAvantRestaurerBase", "RestaurerInfosBase");
  } else {
    zok->Infos() = *InfosSauvees;
    if (!garderCopie) InfosSauvees.reset();
  }
  const TCrochetsGestion g = crochetsGestion(Contexte, Numero);
  if (g.Evaluation != nullptr && g.Evaluation->Assouplissements() != nullptr)
    g.Evaluation->Assouplissements()->AccorderAuBlocDeLaBase();
  if (g.Gestion != nullptr && !g.Gestion->AvantRestaurerBase()) {
    if (echec == nullptr) echec = Creer<TErreur>("FaireSurAvantRestaurerBase");
    echec->AjouterResultat(Creer<TErreur>("G_Violations.RestaurerInfosBase"));
  }
  return echec;
}

TErreur* TCrochetsBaseMoteur::FaireSurApresRestaurerBase(bool sauvegarde) {
  const TCrochetsGestion g = crochetsGestion(Contexte, Numero);
  TErreur* echec = nullptr;
  if (sauvegarde) {
    if (!crochetsApresSauver(g)) echec = crochetsEchec("FaireSurApresRestaurerBase", "G_Violations.ApresSauverBase");
  } else if (g.Gestion != nullptr && !g.Gestion->ApresRestaurerBase()) {
    echec = crochetsEchec("FaireSurApresRestaurerBase", "G_Violations.ApresRestaurerBase");
  }
  if (Contexte != nullptr) AjouterToutesRessourcesAMettreAJour(*Contexte, Numero);
  return echec;
}

bool TCrochetsBaseMoteur::Notification(TObject* editeur, TypeEventId evenement, TObject* objet) {
  const TEvenementsNetBase& e = EvenementsNetBase();
  if (Base != nullptr && objet == Base) {
    if (evenement == e.AvantSauverTables) {
      Base->SignalerEchecPointDeSauvegarde(FaireSurAvantSauverBase());
    } else if (evenement == e.ApresSauverTables) {
      Base->SignalerEchecPointDeSauvegarde(FaireSurApresSauverBase());
    } else if (evenement == e.AvantRestaurerTables) {
      Base->SignalerEchecPointDeSauvegarde(FaireSurAvantRestaurerBase(Base->RestaurationGardeCopie()));
    } else if (evenement == e.ApresRestaurerTables) {
      Base->SignalerEchecPointDeSauvegarde(FaireSurApresRestaurerBase(Base->RestaurationGardeCopie()));
    } else if (evenement == e.AvantLibererSauvegarde) {
      InfosSauvees.reset();
    } else if (evenement == e.ApresAnnulerTransaction) {
      const TCrochetsGestion g = crochetsGestion(Contexte, Numero);
      if (g.Evaluation != nullptr && g.Evaluation->Assouplissements() != nullptr)
        g.Evaluation->Assouplissements()->AccorderAuBlocDeLaBase();
    }
  }
  return TObjetAbonne::Notification(editeur, evenement, objet);
}

namespace {

// The violations of the base as the timetable asks for them: a course changed is evaluated
// again from its place; a course deleted that a violation names switches tracking off.
class TViolationsEmploiDuTempsMoteur : public IViolationsEmploiDuTemps {
 public:
  TViolationsEmploiDuTempsMoteur(TContexteEvaluation& evaluation, TContexteApplication& contexte,
                                 std::int32_t numeroBase, TNetBase* base)
      : Evaluation(evaluation),
        Crochets(CreerPossede<TCrochetsBaseMoteur>(&contexte, numeroBase, base)) {}
  void RafraichirViolations(std::uint32_t cours) override {
    TGestionViolationsBase* gestion = Evaluation.GestionViolations();
    if (gestion == nullptr || !gestion->EstActif()) return;
    TValeursPlacesAssouplies valeurs(Evaluation.Etat(), Evaluation.Parametres().Dimensions,
                                     Evaluation.Assouplissements(), gestion);
    const std::array<std::uint32_t, 1> un{cours};
    gestion->EvaluerListeDeCours(un, MotAnnee, valeurs);
  }
  void AvantSuppressionCours(std::uint32_t cours) override {
    TGestionViolationsBase* gestion = Evaluation.GestionViolations();
    if (gestion == nullptr || !gestion->EstActif()) return;
    TValeursPlacesAssouplies valeurs(Evaluation.Etat(), Evaluation.Parametres().Dimensions,
                                     Evaluation.Assouplissements(), gestion);
    gestion->DesactiverSiRelation(cours, valeurs);
  }

 private:
  TContexteEvaluation& Evaluation;
  TPossede<TCrochetsBaseMoteur> Crochets;
};

// The softenings of the base (the standard set bound to it) and its violation manager over the
// yearly set; a base read from an older version that asked for its violations has them rebuilt.
void moteurBaseAssouplissements(TContexteApplication& contexte, std::int32_t numeroBase, TContexteEvaluation& evaluation,
                                TNetBase* base) {
  evaluation.DefinirRelationsAssouplissement(std::make_unique<TRelationsAssouplissementBase>(base));
  const TServicesContraintes& services = evaluation.Services();
  const TSourceAssouplissements source{&evaluation.Source(),          &evaluation.Parametres(), services.Contraintes,
                                       services.Matieres,             evaluation.RelationsAssouplissement(),
                                       services.PoidsMatieres};
  std::unique_ptr<TJeuDAssouplissements> jeu = TJeuDAssouplissements::CreerStandard(source);
  jeu->LierALaBase(&contexte, numeroBase);
  try {
    jeu->LireDeLaBase();
  } catch (const platform::EErreurFlux&) {
    // A block shorter than its layout: the standard values, written back at the first change.
  }
  TJeuDAssouplissements& assouplissements = *jeu;
  evaluation.DefinirAssouplissements(std::move(jeu));
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return;
  evaluation.DefinirGestionViolations(std::make_unique<TGestionViolationsBase>(zok, source, &evaluation.JeuAnnuel()));
  evaluation.GestionViolations()->DefinirEtatEvaluation(&evaluation.Etat());
  evaluation.DefinirViolationsEmploiDuTemps(std::make_unique<TViolationsEmploiDuTempsMoteur>(evaluation, contexte, numeroBase, base));
  ServicesEmploiDuTemps(contexte, numeroBase).Violations = evaluation.ViolationsEmploiDuTemps();
  if (!ReconstructionViolationsDemandee(contexte, numeroBase)) return;
  DemanderReconstructionViolations(contexte, numeroBase, false);
  TGestionViolationsBase& gestion = *evaluation.GestionViolations();
  gestion.DemanderReconstruction();
  TValeursPlacesAssouplies valeurs(evaluation.Etat(), evaluation.Parametres().Dimensions, &assouplissements, &gestion);
  gestion.ReconstruireSiDemande(valeurs);
}

}  // namespace

TContexteEvaluation* InstallerMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase, std::string* erreur) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) {
    if (erreur != nullptr) *erreur = "Aucune base ouverte sous le numéro " + std::to_string(numeroBase);
    return nullptr;
  }
  TParametresGrilleMoteur parametres;
  if (!LireParametresMoteur(contexte, numeroBase, parametres, erreur)) return nullptr;
  moteurBaseRetirer(contexte, numeroBase);
  auto source = std::make_unique<TSourceCoursBase>(base);
  TSourceCoursBase& lue = *source;
  TContexteEvaluation* evaluation = CreerContexteEvaluation(contexte, numeroBase, parametres, std::move(source), erreur);
  if (evaluation == nullptr) return nullptr;
  evaluation->DefinirServiceParSemaine(std::make_unique<TValeursPlacesParSemaineMoteur>(*evaluation));
  TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).Services().ValeursPlaces = evaluation->ServiceParSemaine();
  evaluation->DefinirServicesSallesMoteur(std::make_unique<TServicesSallesMoteur>(
      lue, parametres.Dimensions.NombrePlaces, ServicesSalles(contexte, numeroBase)));
  InstallerServicesSalles(contexte, numeroBase, evaluation->ServicesSallesMoteur());
  auto& occupation = TOccupationMoteurEtat::Obtenir(contexte, &occupationMoteurCle, numeroBase);
  occupation = std::make_unique<TOccupationRessourcesMoteur>(lue, parametres.Dimensions.NombrePlaces,
                                                             OccupationRessources(contexte, numeroBase));
  InstallerOccupationRessources(contexte, numeroBase, occupation.get());
  // The rules read the base's availabilities, holidays, half-board and travel times.
  InstallerSourceReglesBase(contexte, numeroBase, *evaluation, lue);
  // The coherence checks read the base through the engine, unless a caller installed its own source.
  InstallerSourceVerificateurBase(contexte, numeroBase, *evaluation, lue);
  // The resources' constraint settings and the complex-course analysis read the base, unless a
  // caller installed its own.
  InstallerSourceContraintesBase(contexte, numeroBase, *evaluation);
  // The subject rules and the weights read the subject records of the base; the relations'
  // orders built from the courses read the subjects of its weights logic, unless another
  // service is installed.
  evaluation->DefinirMatieresMoteur(std::make_unique<TMatieresMoteurBase>(contexte, numeroBase, *evaluation));
  if (MatieresDesCours(contexte, numeroBase) == nullptr)
    InstallerMatieresDesCours(contexte, numeroBase, &evaluation->MatieresMoteur()->Poids);
  moteurBaseAssouplissements(contexte, numeroBase, *evaluation, base);
  // The placement primitives behind the base's timetable orders, unless a caller installed
  // its own engine services.
  TContexteMoteur& moteur = ContexteMoteur(contexte, numeroBase);
  if (ServicesMoteur(contexte, numeroBase) == nullptr) {
    moteur.Services = std::make_unique<TServicesMoteurBase>(contexte, numeroBase);
    InstallerServicesMoteur(contexte, numeroBase, moteur.Services.get());
  }
  // The strategies the runs call, unless a caller installed its own.
  InstallerStrategiesMoteur(contexte, numeroBase);
  // The conversion of older bases distributes its converted courses, unless a caller installed
  // its own steps.
  InstallerEtapesConversionMoteur(contexte, numeroBase);
  // The course operations read the masks of fathers through the engine, unless a caller
  // installed its own.
  InstallerMasquesCoursMoteur(contexte, numeroBase);
  return evaluation;
}

bool ReconstruireSiParametresChanges(TContexteApplication& contexte, std::int32_t numeroBase,
                                     const TypeInfosBase& avant) {
  TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numeroBase);
  auto* base = dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numeroBase));
  if (evaluation == nullptr || base == nullptr) return false;
  const TypeInfosBase& infos = base->Infos();
  if (infos.DemiPension == avant.DemiPension && infos.JoursDemiPension == avant.JoursDemiPension &&
      infos.InterClasse == avant.InterClasse)
    return false;
  // The engine reads the changed settings again, tracking or not.
  TParametresGrilleMoteur relus;
  if (LireParametresMoteur(contexte, numeroBase, relus)) {
    TParametresGrilleMoteur& p = evaluation->ParametresModifiables();
    p.FinMatin = relus.FinMatin;
    p.DebutApresMidi = relus.DebutApresMidi;
    p.AvecDemiPension = relus.AvecDemiPension;
    p.ServicesDemiPension = relus.ServicesDemiPension;
    p.JourDemiPension = relus.JourDemiPension;
    p.Regles.ComptageMaximaServices = relus.Regles.ComptageMaximaServices;
    p.Regles.AvecInterClasse = relus.Regles.AvecInterClasse;
    p.Regles.PlaceInterClasse = relus.Regles.PlaceInterClasse;
  }
  TGestionViolationsBase* gestion = evaluation->GestionViolations();
  if (gestion == nullptr || !gestion->EstActif()) return false;
  TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                   evaluation->Assouplissements(), gestion);
  return gestion->ReconstruireViolations(valeurs);
}

void LibererMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  moteurBaseRetirer(contexte, numeroBase);
  LibererContexteEvaluation(contexte, numeroBase);
  RetirerSourceContraintesBase(contexte, numeroBase);
}

void SuivreLimitesPoids(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numeroBase);
  TNetBaseZoK* base = NetBaseDeNumero(contexte, numeroBase);
  if (evaluation == nullptr || base == nullptr) return;
  TParametresRegles regles;
  LireLimitesPoids(base->Infos().InfoPoids, regles);
  evaluation->DefinirLimitesPoids(regles);
}

}  // namespace brevanor
