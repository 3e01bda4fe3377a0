#include "print/outputs/ModuleImpressionListes.h"

#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/DefinitionImpression.h"
#include "app/application/EtatProgramme.h"
#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/windows/ApplicationGraphique.h"
#include "app/windows/ApplicationZOK.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBase.h"
#include "model/reference/Etablissements.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "print/lists/ImpRessourceCours.h"
#include "print/lists/ListeClassesImp.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "platform/Collation.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ContraintesClassesImp.h"
#include "print/lists/ComposantesGroupesImp.h"
#include "print/lists/ContraintesMatieresImp.h"
#include "print/lists/EtatsDebutCoursImp.h"
#include "print/lists/GroupesRessourcesImp.h"
#include "print/lists/LiensPartiesImp.h"
#include "platform/Horloge.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "print/lists/EquipesPedagogiquesImp.h"
#include "print/lists/ListeCoursImp.h"
#include "print/lists/ListeElevesImp.h"
#include "print/lists/ListeGroupesImp.h"
#include "print/lists/ListeProfesseursImp.h"
#include "print/outputs/CatalogueImpression.h"
#include "print/outputs/daily/FicheImpAbsenceStatistique.h"
#include "print/outputs/daily/FicheImpStatDEP.h"
#include "print/outputs/daily/FicheImpRecapitulatifRemplacement.h"
#include "print/outputs/daily/FicheImpBilanZOK.h"
#include "print/outputs/daily/FicheImpSMSEnvoyes.h"
#include "print/outputs/daily/FicheImpArchiveCourrier.h"
#include "model/courses/Professeurs.h"
#include "model/reference/OutilDuree.h"
#include "ui/kit/DureesKit.h"
#include "print/outputs/AffichageCourantImpressions.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/FicheHTML.h"
#include "ui/parameters/models/RacineHTML.h"
#include "print/lists/ListeSallesImp.h"
#include "print/lists/SourcesRessourcesBaseImp.h"
#include "print/outputs/FicheImpRessourceCours.h"
#include "print/outputs/FicheImpEleves.h"
#include "print/outputs/FicheImpFicheIdentite.h"
#include "print/outputs/meetings/FicheImpGrilleRencontre.h"
#include "print/outputs/meetings/FicheImpRencontreListeProfesseur.h"
#include "engine/models/SourcesModelesBase.h"
#include "print/daily/CalendrierImp.h"
#include "print/daily/PermanenceElevesImp.h"
#include "print/outputs/daily/FicheImpAbsencesCoursNonAssures.h"
#include "print/outputs/councils/FicheImpConseilCoursNonAssures.h"
#include "print/outputs/councils/FicheImpConseilsListeSessionEtConseil.h"
#include "print/outputs/daily/FicheImpListeAbsences.h"
#include "print/outputs/daily/FicheImpCoursNonAssures.h"
#include "print/outputs/daily/FicheImpRecapitulatifCoursNonAssures.h"
#include "print/outputs/daily/FicheImpModificationZOK.h"
#include "print/outputs/FicheImpResponsableFicheIdent.h"
#include "print/outputs/FicheImpVSProfesseurFicheIdent.h"
#include "print/outputs/councils/FicheImpConseilAutreParticipant.h"
#include "print/timetables/SourceCoursRessourceBase.h"
#include "print/lists/PoidsMatieresImp.h"
#include "print/lists/RepartitionServicesImp.h"
#include "print/lists/ServicesClassesImp.h"
#include "print/lists/ServicesProfesseursImp.h"
#include "print/lists/meetings/PlanningRencontreImp.h"
#include "print/lists/meetings/ListeRencontresImp.h"
#include "print/lists/meetings/DesiderataProfesseurImp.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/FicheImpressionIndisponibilite.h"
#include "print/outputs/daily/FicheImpressionEmploiPermanence.h"
#include "print/outputs/daily/FicheImpressionPermanenceJournaliere.h"
#include "print/outputs/FicheImpressionEtiquette.h"
#include "print/outputs/FicheImpressionEmploiForme.h"
#include "print/outputs/FicheImpressionPlanning.h"
#include "print/outputs/FicheImpressionPlanningParSemaineForme.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ImpressionsListes.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/resources/models/ListeResponsables.h"
#include "ui/sheets/teachers/AffichageInfosProfesseur.h"
#include "ui/sheets/teachers/FicheEnseignementProfesseur.h"

namespace brevanor {

namespace {

std::unique_ptr<TContexteImpression>& milContexte() {
  static std::unique_ptr<TContexteImpression> contexte;
  return contexte;
}

// The application's current base; none outside a running application.
TNetBase* milBase() {
  auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  return application != nullptr ? application->Contexte().BaseCourante() : nullptr;
}

// The running application's print-definition registry; none before it is made.
TDefinitionImpression* milRegistre() {
  try {
    auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&ApplicationKit());
    return zok != nullptr && zok->ImpressionsApplication().Existe() ? &zok->DefinitionImpression() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The options every print shares: the print catalogue's.
TOptionsImpressionCommun* milCommunes() {
  TDefinitionImpression* registre = milRegistre();
  TCatalogueImpression* catalogue = registre != nullptr ? CatalogueDuRegistre(*registre) : nullptr;
  return catalogue != nullptr ? &catalogue->Communes() : nullptr;
}

// The teacher list print's contents over the running application: the teachers' display's
// selection and counts, the base's half-board, the family caption of the teachers' display and
// the period the displays show.
class TContenuRessourceProfesseursKit : private TServicesImpressionListesKit,
                                        private TGenreProfesseursKit,
                                        public TContenuListeProfesseursImp {
 public:
  TContenuRessourceProfesseursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TGenreProfesseursKit(base),
        TContenuListeProfesseursImp(GenreKit, Colonnes, nullptr, ComptesProfesseursImpression(GenreKit, Colonnes),
                                    DemiPensionImpression(base), false,
                                    TEnTetesListeProfesseurs{TitreFamilleAffichee(base, 2), {}}) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The meeting wish forms of families (from the students or the guardians display) and of
// teachers.
class TContenuDesiderataParentsElevesKit : private TServicesImpressionListesKit,
                                           public TContenuDesiderataParentsElevesImp {
 public:
  TContenuDesiderataParentsElevesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuDesiderataParentsElevesImp(base, RencontresImpProgramme(), FenetresRencontresImpProgramme(),
                                           GenreAffichageCourant()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};
class TContenuDesiderataProfesseurKit : private TServicesImpressionListesKit, public TContenuDesiderataProfesseurImp {
 public:
  TContenuDesiderataProfesseurKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuDesiderataProfesseurImp(base, RencontresImpProgramme(), FenetresRencontresImpProgramme()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

std::vector<std::uint32_t> milSelectionCours();
bool milCoursDeveloppes();
TConditionsColonnesCours milConditionsColonnesCours();

// The course list print's contents over the running application's base: the courses' texts
// read from the base, the selection and expanded mode of the course display, the user's
// service-distribution preference and the base's features.
class TContenuRessourceCoursKit : private TServicesImpressionListesKit, public TContenuListeCoursImp {
 public:
  TContenuRessourceCoursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuListeCoursImp(base, SourceCours, milSelectionCours(), milCoursDeveloppes(), milConditionsColonnesCours()),
        SourceCours(base) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
    ServicesTri = &Colonnes;
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }

 private:
  TSourceColonnesCoursBase SourceCours;  // referred to by the base contents, which never read it while built
};

// The resource lists of the base, ahead of the contents that read them.
struct TSourcesBaseKit {
  explicit TSourcesBaseKit(TNetBase* base) : SourcesBase(base) {}
  TSourcesRessourcesBaseImp SourcesBase;
};

// What the class and group lists read of the program: the school-life switch of the current
// display interface, the class lists' parts switch, the group list's deployment.
TEtatProgrammeListesImp milEtatListes(TContexteListes& listes);

// The class, student, group and room list prints' contents over the running application's base:
// the base's resource lists, its half-board, its establishments, the family set of the
// displays and the period they show; the class lists' services of the program (the parts
// switch, the calendars of the selected period) and the school-life switch.
class TContenuRessourceClassesKit : private TServicesImpressionListesKit,
                                    private TSourcesBaseKit,
                                    public TContenuListeClassesImp {
 public:
  TContenuRessourceClassesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesBaseKit(base),
        TContenuListeClassesImp(base, SourcesBase, ServicesListeClassesInscrits(),
                                OptionsListeClassesProgramme(base, milEtatListes(listes),
                                                             TEtablissement::PlusieursEtablissements(base),
                                                             TitreFamilleAffichee(base, 3)),
                                DemiPensionImpression(base)) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

class TContenuEquipesKit : private TServicesImpressionListesKit,
                           private TSourcesBaseKit,
                           public TContenuEquipesPedagogiquesImp {
 public:
  TContenuEquipesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesBaseKit(base), TContenuEquipesPedagogiquesImp(base, SourcesBase) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The class constraints print over a couple table of its own; the displays are refreshed when
// the dialog closes.
struct TTableContraintesKit {
  TTableContraintesClasse Table;
};
class TContenuContraintesKit : private TServicesImpressionListesKit,
                               private TSourcesBaseKit,
                               private TTableContraintesKit,
                               public TContenuContraintesClassesImp {
 public:
  TContenuContraintesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesBaseKit(base),
        TContenuContraintesClassesImp(base, SourcesBase, Affichage), Affichage(base, Table) {
    ActualiserAffichages = [] { brevanor::ActualiserAffichages(true); };
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }

 private:
  TAffichageContraintesClassesTable Affichage;  // referred to by the base contents, which never read it while built
};

// The subject constraints print over the subject constraints dialog's state of the running
// application (an empty one without it); the displays are refreshed after each run and when
// the dialog closes.
struct TEtatContraintesMatieresKit {
  explicit TEtatContraintesMatieresKit(TNetBase* base) {
    auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
    Etat = application != nullptr ? &ContexteDialoguesCours(application->Contexte()).ContraintesMatieres : &Vide;
    (void)base;
  }
  TEtatContraintesMatieres Vide;
  TEtatContraintesMatieres* Etat;  // not owned
};
class TContenuContraintesMatieresKit : private TServicesImpressionListesKit,
                                       private TEtatContraintesMatieresKit,
                                       public TContenuContraintesMatieresImp {
 public:
  TContenuContraintesMatieresKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TEtatContraintesMatieresKit(base),
        TContenuContraintesMatieresImp(base, Dialogue), Dialogue(base, *Etat) {
    ActualiserAffichages = [] { brevanor::ActualiserAffichages(true); };
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }

 private:
  TDialogueContraintesMatieresEtat Dialogue;  // referred to by the base contents, which never read it while built
};

TEtatProgrammeListesImp milEtatListes(TContexteListes& listes) {
  TEtatProgrammeListesImp e;
  e.VieScolaire = AffichageCourantImpressions().ModeVieScolaire();
  e.PartitionCourante = AffichageCourantImpressions().PartitionCourante();
  if (IServicesListeClasses* s = ServicesListeClassesInscrits()) e.PartiesAffichees = s->AfficherPartiesDeClasse();
  e.ComposantesAffichees = listes.Groupes != nullptr && listes.Groupes->ListeGroupesDeployee;
  return e;
}

// The group components print over the base's resource lists, its column titles those of the
// groups display's columns; the computed headcounts are the application's and are read at their
// default until it gives them.
class TContenuComposantesGroupesKit : private TServicesImpressionListesKit,
                                      private TSourcesBaseKit,
                                      public TContenuComposantesGroupesImp {
 public:
  TContenuComposantesGroupesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesBaseKit(base),
        TContenuComposantesGroupesImp(base, SourcesBase, nullptr,
                                      TOptionsComposantesGroupes{false, {}, AffichageCourantImpressions().ColonnesListeGroupes()}) {
    ActualiserAffichage = [] { brevanor::ActualiserAffichages(true); };
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The subject weights print; the weights display is not reachable yet, so no class is selected
// and the dialog refuses to open with its message.
class TAffichagePoidsVideKit : public IAffichagePoidsMatieresImp {
 public:
  std::vector<std::uint32_t> Classes() override { return {}; }
  std::uint8_t ColonneTri() override { return 3; }
  std::string NomClasse(std::uint32_t) override { return {}; }
  bool Depassement(std::uint32_t) override { return false; }
  std::string MaximumPourUnEleve(std::uint32_t) override { return {}; }
  std::vector<TMatiereClassePoidsImp> Matieres(std::uint32_t) override { return {}; }
  TLimitesPoidsImp Limites() override { return {}; }
};
class TContenuPoidsKit : private TServicesImpressionListesKit,
                         private TAffichagePoidsVideKit,
                         public TContenuPoidsMatieresImp {
 public:
  TContenuPoidsKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuPoidsMatieresImp(base, *this) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

class TContenuRessourceGroupesKit : private TServicesImpressionListesKit,
                                    private TSourcesBaseKit,
                                    public TContenuListeGroupesImp {
 public:
  TContenuRessourceGroupesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesBaseKit(base),
        TContenuListeGroupesImp(base, SourcesBase, nullptr, OptionsListeGroupesProgramme(milEtatListes(listes))) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

class TContenuRessourceSallesKit : private TServicesImpressionListesKit,
                                   private TSourcesBaseKit,
                                   public TContenuListeSallesImp {
 public:
  TContenuRessourceSallesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesBaseKit(base), TContenuListeSallesImp(base, SourcesBase, nullptr) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

class TContenuRessourceElevesKit : private TServicesImpressionListesKit,
                                   private TSourcesBaseKit,
                                   public TContenuListeElevesImp {
 public:
  TContenuRessourceElevesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesBaseKit(base),
        TContenuListeElevesImp(base, SourcesBase, nullptr, TFiltreEleves{}, std::string()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The application's first colour set (the first skin's; the kit's first predefined set without
// the graphical application).
TJeuxCouleurs milJeuCouleurs() {
  TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  if (auto* application = dynamic_cast<TApplicationClientServeurGraphique*>(&ApplicationKit())) {
    TJeuxCouleurs j;
    if (application->JeuxCouleurs(0, j) && !j.EstVide()) jeu = j;
  }
  return jeu;
}

// The service distribution prints over the distribution displays the program installed (none:
// they refuse to open) and the first colour set; the teaching team over the base's classes.
// The classes selected in the class display and the base's extracted classes in the base's
// class order; the other lists and choices from the base.
class TSourcesClassesAffichageKit : public TSourcesRessourcesBaseImp {
 public:
  explicit TSourcesClassesAffichageKit(TNetBase* base) : TSourcesRessourcesBaseImp(base), Base(base) {}
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genreListe, std::uint8_t choix) override {
    if (genreListe != ChoixListeImpClasses || choix == ChoixImpTout)
      return TSourcesRessourcesBaseImp::Liste(genreListe, choix);
    std::vector<TEntreeRessourceImp> r;
    if (choix == ChoixImpSelection) {
      const TypeTableauIndices& s = SelectionsParGenre()[GenreAffichageClasses].Selection;
      for (std::uint32_t i = 1; i <= s.Nombre(); ++i)
        if (TAccesClasses::Existe(Base, s.Element(i))) r.push_back({s.Element(i), GenreImpClasse, 0});
      return r;
    }
    for (const TEntreeRessourceImp& e : TSourcesRessourcesBaseImp::Liste(genreListe, ChoixImpTout)) {
      TypeClasse c;
      if (e.Genre == GenreImpClasse && TAccesClasses::LireArticle(Base, e.Numero, c) && c.EstExtraite != 0)
        r.push_back(e);
    }
    return r;
  }

 private:
  TNetBase* Base;
};
struct TSourcesClassesAffichageBaseKit {
  explicit TSourcesClassesAffichageBaseKit(TNetBase* base) : SourcesClasses(base) {}
  TSourcesClassesAffichageKit SourcesClasses;
};
class TContenuEquipeRepartitionKit : private TServicesImpressionListesKit,
                                     private TSourcesClassesAffichageBaseKit,
                                     public TContenuEquipeRepartitionImp {
 public:
  TContenuEquipeRepartitionKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesClassesAffichageBaseKit(base),
        TContenuEquipeRepartitionImp(base, SourcesClasses, AffichagesRepartition().Equipe) {
    Couleurs = milJeuCouleurs();
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};
class TContenuRepartitionDisciplineKit : private TServicesImpressionListesKit, public TContenuRepartitionDisciplineImp {
 public:
  TContenuRepartitionDisciplineKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuRepartitionDisciplineImp(base, AffichagesRepartition().Discipline) {
    Couleurs = milJeuCouleurs();
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};
class TContenuRepartitionParProfesseurKit : private TServicesImpressionListesKit,
                                            public TContenuRepartitionParProfesseurImp {
 public:
  TContenuRepartitionParProfesseurKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuRepartitionParProfesseurImp(base, AffichagesRepartition().ParProfesseur) {
    Couleurs = milJeuCouleurs();
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The class service print over the class-service display the program installed (none: it
// refuses to open), the base's features and the first colour set.
std::function<bool(std::string_view)> milFonctionnalites();
class TContenuServiceClasseKit : private TServicesImpressionListesKit, public TContenuServiceClasseImp {
 public:
  TContenuServiceClasseKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuServiceClasseImp(base, AffichageServicesClasses(), milFonctionnalites(),
                                 base != nullptr ? base->GetNumero() : 0) {
    Couleurs = milJeuCouleurs();
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The teacher service print over the teacher-service display the program installed (none: it
// refuses to open), the base's features and the first colour set.
class TContenuServiceProfesseurKit : private TServicesImpressionListesKit, public TContenuServiceProfesseurImp {
 public:
  TContenuServiceProfesseurKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuServiceProfesseurImp(base, AffichageServicesProfesseurs(), milFonctionnalites(),
                                     base != nullptr ? base->GetNumero() : 0) {
    Couleurs = milJeuCouleurs();
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The session planning over the meetings and their windows the program installed (none: it
// refuses to open).
class TContenuPlanningRencontreKit : private TServicesImpressionListesKit, public TContenuPlanningRencontreImp {
 public:
  TContenuPlanningRencontreKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuPlanningRencontreImp(base, RencontresImpProgramme(), FenetresRencontresImpProgramme()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The meeting lists of the current display's people (teachers, students or guardians) and of
// the meeting list display.
class TContenuListeRencontreParentsProfesseurKit : private TServicesImpressionListesKit,
                                                   public TContenuListeRencontreParentsProfesseurImp {
 public:
  TContenuListeRencontreParentsProfesseurKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuListeRencontreParentsProfesseurImp(base, RencontresImpProgramme(), FenetresRencontresImpProgramme(),
                                                   GenreAffichageCourant()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};
class TContenuListeRencontreKit : private TServicesImpressionListesKit, public TContenuListeRencontreImp {
 public:
  TContenuListeRencontreKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuListeRencontreImp(base, FenetresRencontresImpProgramme()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

std::vector<std::uint32_t> milSelectionCours() { return AffichageCourantImpressions().SelectionCours(); }
bool milCoursDeveloppes() { return AffichageCourantImpressions().CoursDeveloppes(); }

// The user's service-distribution tab preference for the current base and the base's features,
// read from the running application (none on without one).
TConditionsColonnesCours milConditionsColonnesCours() {
  TConditionsColonnesCours c;
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&ApplicationKit());
  if (zok == nullptr) return c;
  if (auto* p = dynamic_cast<TParametresUtilisateurPreferences*>(zok->ParametresUtilisateur()))
    c.OngletRepartition = p->Preferences(zok->NumeroBaseCourante()).OngletRepartitionServices != 0;
  if (zok->FonctionnalitesBase)
    c.Fonctionnalite = [zok](std::string_view cle) { return zok->FonctionnalitesBase && zok->FonctionnalitesBase(cle); };
  return c;
}

// The features of the current base (none without the application).
std::function<bool(std::string_view)> milFonctionnalites() {
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&ApplicationKit());
  if (zok == nullptr || !zok->FonctionnalitesBase) return {};
  return [zok](std::string_view cle) { return zok->FonctionnalitesBase && zok->FonctionnalitesBase(cle); };
}

// The course-start states print over the base, with the time-step range of the print context.
struct TAffichageEtatsDebutCoursKit {
  explicit TAffichageEtatsDebutCoursKit(TNetBase* base) : AffichageBase(base) {}
  TAffichageEtatDebutCoursBase AffichageBase;
  TPlagePasEdc PlageSansContexte;
};
TPlagePasEdc& PlageEtatsDebutCours(TPlagePasEdc& sansContexte) {
  TContexteImpression* c = milContexte().get();
  return c != nullptr ? c->PlageEtatDebutCours : sansContexte;
}
class TContenuEtatsDebutCoursKit : private TServicesImpressionListesKit,
                                   private TAffichageEtatsDebutCoursKit,
                                   public TContenuEtatsDebutCoursImp {
 public:
  TContenuEtatsDebutCoursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TAffichageEtatsDebutCoursKit(base),
        TContenuEtatsDebutCoursImp(base, AffichageBase, PlageEtatsDebutCours(PlageSansContexte),
                                   AffichageCourantImpressions().SorteEtatsDebutCours(),
                                   AffichageCourantImpressions().DateEtatsDebutCours()) {
    Couleurs = milJeuCouleurs();
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The groups of classes print over the base's classes and class parts.
class TContenuGroupesDesClassesKit : private TServicesImpressionListesKit,
                                     private TSourcesBaseKit,
                                     public TContenuGroupesDesClassesImp {
 public:
  TContenuGroupesDesClassesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesBaseKit(base), TContenuGroupesDesClassesImp(base, SourcesBase) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The class-part links print of the current display's selected element.
class TContenuLiensPartiesKit : private TServicesImpressionListesKit, public TContenuLiensPartiesImp {
 public:
  TContenuLiensPartiesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes),
        TContenuLiensPartiesImp(base, AffichageCourantImpressions().SelectionLiens()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};


// The study-hall students print of the list the study-hall students display hands over as the
// print definition's context; opened without it (by its codes from elsewhere) it refuses with
// the no-data message.
const IInfosElevesPermanence* milElevesPermanence() {
  TDefinitionImpression* registre = milRegistre();
  TDefFormImpression* d = registre != nullptr ? registre->TrouverDefinition("IMPSP.ELEVE.PERMANENCE") : nullptr;
  const auto* contexte = d != nullptr ? dynamic_cast<const TContexteElevesPermanence*>(d->InfosPublipostage) : nullptr;
  return contexte != nullptr ? contexte->Infos : nullptr;
}
// The school calendar of the current base.
class TContenuCalendrierKit : private TServicesImpressionListesKit, public TContenuCalendrierImp {
 public:
  TContenuCalendrierKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuCalendrierImp(base) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};
class TContenuPermanenceElevesKit : private TServicesImpressionListesKit, public TContenuPermanenceElevesImp {
 public:
  TContenuPermanenceElevesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuPermanenceElevesImp(base, milElevesPermanence(), milJeuCouleurs()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The teachers of the teachers' display (its selection and extraction, in its order); the
// other lists from the base.
class TSourcesCoursProfesseursKit : public TSourcesRessourcesBaseImp {
 public:
  explicit TSourcesCoursProfesseursKit(TNetBase* base) : TSourcesRessourcesBaseImp(base), Kit(base) {}
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genreListe, std::uint8_t choix) override {
    if (genreListe != ChoixListeImpProfesseurs) return TSourcesRessourcesBaseImp::Liste(genreListe, choix);
    std::vector<TEntreeRessourceImp> r;
    for (std::uint32_t p : ProfesseursAImprimer(Kit.GenreKit, ColonneTriNomProfesseurs, choix))
      r.push_back({p, GenreImpProfesseur, 0});
    return r;
  }

 private:
  TGenreProfesseursKit Kit;
};

// The groups of teachers print over the teachers display's teachers, the period the displays
// show and the groups display's student sort.
struct TSourcesGroupesProfesseursKit {
  explicit TSourcesGroupesProfesseursKit(TNetBase* base) : SourcesProfesseurs(base) {}
  TSourcesCoursProfesseursKit SourcesProfesseurs;
};
std::uint32_t milPeriodeAffichee(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante
                                                        : 0;
}
class TContenuGroupesDesProfesseursKit : private TServicesImpressionListesKit,
                                         private TSourcesGroupesProfesseursKit,
                                         public TContenuGroupesDesProfesseursImp {
 public:
  TContenuGroupesDesProfesseursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesGroupesProfesseursKit(base),
        TContenuGroupesDesProfesseursImp(base, SourcesProfesseurs, milPeriodeAffichee(base),
                                         AffichageCourantImpressions().TriElevesGroupes()) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The dialog of a member chosen by the current display when it opens.
template <class K>
QWidget* milCreerListe(const TDeclarationListeRessource& d) {
  const auto [listes, base] = ApplicationListesImpression(d.ClasseDialogue);
  auto contenu = std::make_unique<K>(*listes, base);
  IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
  return TFicheImpRessourceListe::Creer(d, std::move(contenu), colonnes, listes->Catalogue.TypeGroupeCourant, base);
}

template <class K>
void milEnregistrerListe(const TDeclarationListeRessource& d) {
  EnregistrerClasseFiche(d.ClasseDialogue, [&d]() -> QWidget* { return milCreerListe<K>(d); });
}

// What a course list dialog reads of the base, kept with the dialog.
struct TSourcesCoursKit {
  TSourcesCoursKit(TNetBase* base, std::uint8_t genre, std::uint32_t periode)
      : Sources(base), Cours(base, genre, periode), Noms(base) {}
  TSourcesCoursProfesseursKit Sources;
  TSourceCoursRessourceBase Cours;
  TNomsRessourcesBase Noms;
};

TEnvironnementImpressionListes milEnvironnement();
IEnvoiEmailEmploi*& milEnvoi();

void milEnregistrerCours(const TDeclarationFicheCours& d) {
  EnregistrerClasseFiche(d.ClasseDialogue, [&d]() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(d.ClasseDialogue);
    (void)listes;
    const std::uint32_t periode =
        base != nullptr && base->Contexte() != nullptr ? DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante : 0;
    auto kit = std::make_shared<TSourcesCoursKit>(base, d.Genre, periode);
    TEnvironnementFicheCours e;
    e.Impression = milEnvironnement();
    e.Base = base;
    e.Sources = &kit->Sources;
    e.Cours = &kit->Cours;
    e.Noms = &kit->Noms;
    e.Periode = PeriodeTitreListe(base);
    e.PlusieursPeriodes = PlusieursPeriodesListe(base);
    e.Envoi = milEnvoi();
    e.Proprietaire = kit;
    return TFicheImpRessourceCours::Creer(d, std::move(e));
  });
}

// The identity sheets of teachers and students: the people of the displays' lists.
void milEnregistrerFicheIdentite(const TDeclarationFicheIdentite& d) {
  EnregistrerClasseFiche(d.ClasseDialogue, [&d]() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(d.ClasseDialogue);
    (void)listes;
    auto sources = std::make_shared<TSourcesCoursProfesseursKit>(base);
    TEnvironnementFicheIdentite e;
    e.Impression = milEnvironnement();
    e.Base = base;
    e.Sources = sources.get();
    e.Proprietaire = sources;
    return TFicheImpFicheIdentite::Creer(d, std::move(e));
  });
}

// The student lists per resource over the running application: the base's classes, parts and
// groups and the printed columns of the list-module context, the groups when the current display
// is the groups'; they mail through the program's sender.
struct TKitEleves : TServicesImpressionListesKit, TSourcesBaseKit {
  TKitEleves(TContexteListes& listes, TNetBase* base) : TServicesImpressionListesKit(listes), TSourcesBaseKit(base) {}
};
void milEnregistrerEleves() {
  EnregistrerClasseFiche(ClasseFicheImpEleves, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseFicheImpEleves);
    auto kit = std::make_shared<TKitEleves>(*listes, base);
    TEnvironnementFicheEleves e;
    e.Base = base;
    e.Sources = &kit->SourcesBase;
    e.Colonnes = &kit->Colonnes;
    e.Mode = listes->Catalogue.TypeGroupeCourant;
    e.ImprimeGroupes = GenreAffichageCourant() == 5;
    e.Envoi = milEnvoi();
    e.Proprietaire = kit;
    return TFicheImpEleves::Creer(std::move(e));
  });
}

// The guardians' identity dialog: the guardians of the base in the guardians' display sort,
// the printed columns of the list-module context.
struct TSourcesResponsablesKit : TServicesImpressionListesKit {
  TSourcesResponsablesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), Genre(base), Sources(Genre, EtatTriResponsables()) {}
  TGenreListeResponsables Genre;
  TSourcesResponsablesImp Sources;
};

void milEnregistrerFicheResponsable() {
  EnregistrerClasseFiche(DeclarationFicheIdentiteResponsable.ClasseDialogue, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(DeclarationFicheIdentiteResponsable.ClasseDialogue);
    auto kit = std::make_shared<TSourcesResponsablesKit>(*listes, base);
    TEnvironnementFicheResponsable e;
    e.Identite.Impression = milEnvironnement();
    e.Identite.Base = base;
    e.Identite.Sources = &kit->Sources;
    e.Colonnes = &kit->Colonnes;
    e.Mode = listes->Catalogue.TypeGroupeCourant;
    e.Tri = &EtatTriResponsables();
    e.Identite.Proprietaire = kit;
    return TFicheImpResponsableFicheIdent::Creer(std::move(e));
  });
}

// The absences list print of the current absences display: the list mode on an absences list,
// the grid mode otherwise, for the teachers or the classes of the current display; the
// resources of the data choices from the displays' lists. The absences displays are not given
// yet, so it refuses to open with the no-data message.
void milEnregistrerListeAbsences() {
  EnregistrerClasseFiche(ClasseFicheImpListeAbsences, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseFicheImpListeAbsences);
    (void)listes;
    auto sources = std::make_shared<TSourcesCoursProfesseursKit>(base);
    TEnvironnementListeAbsences e;
    e.Impression = milEnvironnement();
    e.Sources = sources.get();
    e.Proprietaire = sources;
    e.GenreAffichage = AffichageCourantImpressions().GenreAffichage() == GenreAbsencesClasses ? GenreAbsencesClasses
                                                                                              : GenreAbsencesProfesseurs;
    const TGroupesDeTravailApp* groupes = EtatAffichages().Groupes;
    e.Grille = !EstAffichageListeAbsences([groupes](const char* g, const char* o, const char* a) {
      return groupes != nullptr && groupes->EstAffichageCourant(g, o, a);
    });
    if (IServicesListeClasses* s = ServicesListeClassesInscrits()) e.PartiesAPart = s->AfficherPartiesDeClasse();
    if (const TEtatProgramme* etat = EtatProgrammeExistant()) e.VoirMotifs = etat->VoirMotifsAbsence();
    e.Couleurs = milJeuCouleurs();
    if (SourceAffichagesAbsences()) e.Affichages = SourceAffichagesAbsences()();
    return TFicheImpListeAbsences::Creer(std::move(e));
  });
}

// The teacher identity and service sheet: the teachers of the data choices, the teaching
// service computed as the teacher information display computes it, its teaching window marked
// while the statement is built; it mails through the program's sender.
struct TFenetreEnseignementKit : IFenetreEnseignementImp {
  void Garder() override {
    if (TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement()) f->CalculSeul = true;
  }
  void Rendre() override {
    if (TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement()) f->CalculSeul = false;
  }
};
struct TKitEtatServices : TServicesImpressionListesKit {
  TKitEtatServices(TContexteListes& listes, TNetBase* base) : TServicesImpressionListesKit(listes), Sources(base) {}
  TSourcesCoursProfesseursKit Sources;
  TFenetreEnseignementKit Fenetre;
};
void milEnregistrerEtatServices() {
  EnregistrerClasseFiche(DeclarationEtatServices.ClasseDialogue, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(DeclarationEtatServices.ClasseDialogue);
    auto kit = std::make_shared<TKitEtatServices>(*listes, base);
    TEnvironnementFicheVS e;
    e.Base = base;
    e.Sources = &kit->Sources;
    e.Colonnes = &kit->Colonnes;
    e.Mode = listes->Catalogue.TypeGroupeCourant;
    e.EnTetesAffichage = {TitreFamilleAffichee(base, 2), {}};
    e.Enseignement = TContexteAffichageInfosProfesseurKit().Options();
    e.Fenetre = &kit->Fenetre;
    e.Envoi = milEnvoi();
    e.Proprietaire = kit;
    auto* fiche = TFicheImpVSProfesseurFicheIdent::Creer(std::move(e));
    fiche->Etat().Couleurs = milJeuCouleurs();
    return fiche;
  });
}

// The council participants print of the current participants display, the printed columns of
// the list-module context; without a participants display shown it refuses to open with the
// no-data message.
void milEnregistrerParticipantsConseil() {
  EnregistrerClasseFiche(ClasseFicheImpConseilAutreParticipant, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseFicheImpConseilAutreParticipant);
    auto kit = std::make_shared<TServicesImpressionListesKit>(*listes);
    TEnvironnementFicheParticipants e;
    e.Impression = milEnvironnement();
    e.Base = base;
    e.Colonnes = &kit->Colonnes;
    e.Mode = listes->Catalogue.TypeGroupeCourant;
    if (SourceParticipantsConseilImp()) e.Participants = SourceParticipantsConseilImp()();
    e.Proprietaire = kit;
    return TFicheImpConseilAutreParticipant::Creer(std::move(e));
  });
}

// The absence statistics print of the statistics display, its durations in the display mode of
// durations. The statistics display is not given yet, so it refuses to open with the no-data
// message.
void milEnregistrerStatistiquesAbsences() {
  EnregistrerClasseFiche(ClasseFicheImpAbsenceStatistique, []() -> QWidget* {
    TEnvironnementStatistiquesAbsences e;
    e.Impression = milEnvironnement();
    if (const TEtatProgramme* etat = EtatProgrammeExistant()) e.VoirMotifs = etat->VoirMotifsAbsence();
    e.Couleurs = milJeuCouleurs();
    e.Duree = [](std::int64_t pas) { return DureesKit().FormaterNombreDePas(static_cast<int>(pas)).toStdString(); };
    return TFicheImpAbsenceStatistique::Creer(std::move(e));
  });
}

// The DEP statistics print over the current base's school year, the half-days of its header
// from the base's setting or its grid. The DEP statistics are not given yet, so it refuses to
// open with the no-data message.
void milEnregistrerStatistiquesDEP() {
  EnregistrerClasseFiche(ClasseFicheImpStatDEP, []() -> QWidget* {
    TEnvironnementStatistiquesDEP e;
    e.Impression = milEnvironnement();
    e.Couleurs = milJeuCouleurs();
    if (TNetBase* base = milBase()) {
      const TGrilleSemaine grille = GrilleDeBase(base);
      e.PremiereDate = grille.DebutAnnee;
      e.DerniereDate = grille.FinAnnee;
      const TypeInfosBase* infos = base->Contexte() != nullptr ? InfosBases(*base->Contexte(), base->GetNumero()) : nullptr;
      e.DemiJournees = NombreDemiJourneesDEP(infos != nullptr ? infos->NombreDemiJourneesDEP() : 0, grille);
    }
    return TFicheImpStatDEP::Creer(std::move(e));
  });
}

// The replacements summary and attestations of the teachers of the data choices, their names
// and durations from the base. The replacements summary display is not given yet, so it refuses
// to open with the no-data message.
struct TKitRecapRemplacement {
  explicit TKitRecapRemplacement(TNetBase* base) : Sources(base), Noms(base) {}
  TSourcesCoursProfesseursKit Sources;
  TNomsRessourcesBase Noms;
};
void milEnregistrerRecapRemplacement() {
  EnregistrerClasseFiche(ClasseFicheImpRecapitulatifRemplacement, []() -> QWidget* {
    const auto [listes, baseListes] = ApplicationListesImpression(ClasseFicheImpRecapitulatifRemplacement);
    TNetBase* const base = baseListes;  // a variable of its own, for the lambdas to capture
    (void)listes;
    auto kit = std::make_shared<TKitRecapRemplacement>(base);
    TEnvironnementRecapRemplacement e;
    e.Impression = milEnvironnement();
    e.Sources = &kit->Sources;
    e.Noms = &kit->Noms;
    e.NomProfesseur = [base](std::uint32_t p, std::int32_t format) {
      return TAccesProfesseurs::GetNomFormate(base, p, format);
    };
    e.Duree = [base](TDuree d) {
      std::string t;
      if (base != nullptr && base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*base->Contexte(), d, t);
      return t;
    };
    e.Couleurs = milJeuCouleurs();
    e.Proprietaire = kit;
    if (SourceRecapitulatifRemplacement()) e.Recapitulatif = SourceRecapitulatifRemplacement()();
    return TFicheImpRecapitulatifRemplacement::Creer(std::move(e));
  });
}

// The timetable balance of the balance display, as far as its tree is expanded. The balance
// display is not given yet, so it refuses to open with the no-data message.
void milEnregistrerBilan() {
  EnregistrerClasseFiche(ClasseFicheImpBilanZOK, []() -> QWidget* {
    TEnvironnementBilan e;
    e.Impression = milEnvironnement();
    e.Couleurs = milJeuCouleurs();
    if (SourceBilanZOK()) e.Infos = SourceBilanZOK()();
    return TFicheImpBilanZOK::Creer(std::move(e));
  });
}

// The sent SMS as the sent-SMS display shows them. The display is not given yet (the SMS records
// are, not the display's lines and grouping), so it refuses to open with the no-data message.
void milEnregistrerSMSEnvoyes() {
  EnregistrerClasseFiche(ClasseFicheImpSMSEnvoyes, []() -> QWidget* {
    TEnvironnementSMSEnvoyes e;
    e.Impression = milEnvironnement();
    e.Couleurs = milJeuCouleurs();
    return TFicheImpSMSEnvoyes::Creer(std::move(e));
  });
}

// The sent letters as the archive display shows them. The archive display is not given yet, so
// it refuses to open with the no-data message.
void milEnregistrerArchiveCourrier() {
  EnregistrerClasseFiche(ClasseFicheImpArchiveCourrier, []() -> QWidget* {
    TEnvironnementArchiveCourrier e;
    e.Impression = milEnvironnement();
    e.Couleurs = milJeuCouleurs();
    return TFicheImpArchiveCourrier::Creer(std::move(e));
  });
}

// The daily management prints of the current daily management display: the courses not held
// with the session's right to see the reasons and the base's names and co-taught courses, and
// their summary by reason, and the timetable modifications for the resources of the displays'
// lists. The
// daily management displays are not given yet, so they refuse to open with the no-data message.
struct TNomsQuotidiensKit {
  explicit TNomsQuotidiensKit(TNetBase* base) : Noms(base) {}
  TNomsRessourcesBase Noms;
};
void milEnregistrerQuotidiens() {
  EnregistrerClasseFiche(ClasseFicheImpCoursNonAssures, []() -> QWidget* {
    const auto [listes, baseListes] = ApplicationListesImpression(ClasseFicheImpCoursNonAssures);
    TNetBase* const base = baseListes;  // a variable of its own, for the lambdas to capture
    (void)listes;
    auto kit = std::make_shared<TNomsQuotidiensKit>(base);
    TEnvironnementCoursNonAssures e;
    e.Impression = milEnvironnement();
    e.Noms = &kit->Noms;
    e.EstCoEnseignement = [base](std::uint32_t cours) { return base != nullptr && TCours::EstCoEnseignement(base, cours); };
    if (const TEtatProgramme* etat = EtatProgrammeExistant()) e.VoirMotifs = etat->VoirMotifsAbsence();
    e.Couleurs = milJeuCouleurs();
    e.Proprietaire = kit;
    if (SourceCoursNonAssures()) e.Affichage = SourceCoursNonAssures()();
    return TFicheImpCoursNonAssures::Creer(std::move(e));
  });
  EnregistrerClasseFiche(ClasseFicheImpRecapitulatifCoursNonAssures, []() -> QWidget* {
    TEnvironnementRecapCoursNonAssures e;
    e.Impression = milEnvironnement();
    if (const TEtatProgramme* etat = EtatProgrammeExistant()) e.VoirMotifs = etat->VoirMotifsAbsence();
    e.Couleurs = milJeuCouleurs();
    return TFicheImpRecapitulatifCoursNonAssures::Creer(std::move(e));
  });
  EnregistrerClasseFiche(ClasseFicheImpModificationZOK, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseFicheImpModificationZOK);
    (void)listes;
    auto sources = std::make_shared<TSourcesCoursProfesseursKit>(base);
    TEnvironnementModifications e;
    e.Impression = milEnvironnement();
    e.Sources = sources.get();
    e.Proprietaire = sources;
    if (IServicesListeClasses* s = ServicesListeClassesInscrits()) e.ListeClassesDeployee = s->AfficherPartiesDeClasse();
    e.Couleurs = milJeuCouleurs();
    return TFicheImpModificationZOK::Creer(std::move(e));
  });
}

// The absences with their courses not held: the display of courses not held is not given yet,
// so it refuses to open with the no-data message.
void milEnregistrerAbsencesCoursNonAssures() {
  EnregistrerClasseFiche(ClasseFicheImpAbsencesCoursNonAssures, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseFicheImpAbsencesCoursNonAssures);
    (void)listes;
    TEnvironnementAbsencesCoursNonAssures e;
    e.Impression = milEnvironnement();
    if (base != nullptr && base->Contexte() != nullptr)
      e.GestionSites = SitesGeresBase(*base->Contexte(), base->GetNumero());
    if (const TEtatProgramme* etat = EtatProgrammeExistant()) e.VoirMotifs = etat->VoirMotifsAbsence();
    e.Couleurs = milJeuCouleurs();
    return TFicheImpAbsencesCoursNonAssures::Creer(std::move(e));
  });
}

// The council session prints: the sessions and councils in list, table or convocations, and
// the courses the session's councils cancel. The councils subsystem, which gives the current
// session's councils, their display and the session balance, is not built yet, so they refuse
// to open with the no-session messages.
void milEnregistrerConseils() {
  EnregistrerClasseFiche(ClasseFicheImpConseilsListeSessionEtConseil, []() -> QWidget* {
    TEnvironnementConseilsSession e;
    e.Impression = milEnvironnement();
    return TFicheImpConseilsListeSessionEtConseil::Creer(std::move(e));
  });
  EnregistrerClasseFiche(ClasseFicheImpConseilCoursNonAssures, []() -> QWidget* {
    TEnvironnementConseilCoursNonAssures e;
    e.Impression = milEnvironnement();
    e.Couleurs = milJeuCouleurs();
    // The balance lives until the next dialog asks for one.
    static std::unique_ptr<ISessionBilanConseilsImp> bilan;
    bilan = BilanSessionConseilsImpProgramme() ? BilanSessionConseilsImpProgramme()() : nullptr;
    e.Bilan = bilan.get();
    return TFicheImpConseilCoursNonAssures::Creer(std::move(e));
  });
}

// The meeting plannings of the current display's teachers, students' guardians or guardians
// over the meetings the program installed (none: it refuses to open); they mail through the
// program's sender.
void milEnregistrerGrilleRencontre() {
  EnregistrerClasseFiche(ClasseFicheImpGrilleRencontre, []() -> QWidget* {
    TEnvironnementFicheGrilleRencontre e;
    e.Impression = milEnvironnement();
    e.Rencontres = RencontresImpProgramme();
    e.Genre = GenreAffichageCourant();
    e.Envoi = milEnvoi();
    return TFicheImpGrilleRencontre::Creer(std::move(e));
  });
}

// The guardians' meeting sheets over the meetings the program installed (none: it refuses to
// open).
void milEnregistrerFicheRencontreResponsable() {
  EnregistrerClasseFiche(DeclarationFicheRencontreResponsable.ClasseDialogue, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(DeclarationFicheRencontreResponsable.ClasseDialogue);
    (void)listes;
    TEnvironnementFicheIdentite e;
    e.Impression = milEnvironnement();
    e.Base = base;
    e.Rencontres = RencontresImpProgramme();
    if (e.Rencontres == nullptr) return TFicheImpFicheIdentite::Creer(DeclarationFicheRencontreResponsable, std::move(e));
    auto sources = std::make_shared<TSourcesCoursProfesseursKit>(base);
    e.Sources = sources.get();
    e.Proprietaire = sources;
    return TFicheImpFicheIdentite::Creer(DeclarationFicheRencontreResponsable, std::move(e));
  });
}

// The meeting teachers as a list or identity sheets, over the meetings the program installed
// (none: it refuses to open).
void milEnregistrerRencontreListeProfesseur() {
  EnregistrerClasseFiche(ClasseFicheImpRencontreListeProfesseur, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseFicheImpRencontreListeProfesseur);
    (void)listes;
    auto sources = std::make_shared<TSourcesCoursProfesseursKit>(base);
    TEnvironnementFicheIdentite e;
    e.Impression = milEnvironnement();
    e.Base = base;
    e.Rencontres = RencontresImpProgramme();
    e.Sources = sources.get();
    e.Proprietaire = sources;
    return TFicheImpRencontreListeProfesseur::Creer(std::move(e));
  });
}

void milEnregistrerDialogues() {
  milEnregistrerListe<TContenuRessourceClassesKit>(DeclarationListeClasses);
  milEnregistrerListe<TContenuRessourceGroupesKit>(DeclarationListeGroupes);
  milEnregistrerListe<TContenuRessourceSallesKit>(DeclarationListeSalles);
  milEnregistrerListe<TContenuRessourceElevesKit>(DeclarationListeEleves);
  for (const TDeclarationFicheCours* d :
       {&DeclarationFicheCoursProfesseurs, &DeclarationFicheCoursClasses, &DeclarationFicheCoursGroupes})
    milEnregistrerCours(*d);
  milEnregistrerListe<TContenuRessourceCoursKit>(DeclarationListeCours);
  milEnregistrerListe<TContenuRessourceProfesseursKit>(DeclarationListeProfesseurs);
  milEnregistrerListe<TContenuEquipesKit>(DeclarationEquipesPedagogiques);
  milEnregistrerListe<TContenuContraintesKit>(DeclarationContraintesClasses);
  milEnregistrerListe<TContenuPoidsKit>(DeclarationPoidsMatieres);
  milEnregistrerListe<TContenuContraintesMatieresKit>(DeclarationContraintesMatieres);
  milEnregistrerListe<TContenuComposantesGroupesKit>(DeclarationComposantesGroupes);
  milEnregistrerListe<TContenuEquipeRepartitionKit>(DeclarationEquipeRepartition);
  milEnregistrerListe<TContenuRepartitionDisciplineKit>(DeclarationRepartitionDiscipline);
  milEnregistrerListe<TContenuRepartitionParProfesseurKit>(DeclarationRepartitionParProfesseur);
  milEnregistrerListe<TContenuServiceProfesseurKit>(DeclarationServiceProfesseur);
  milEnregistrerListe<TContenuPlanningRencontreKit>(DeclarationPlanningRencontre);
  milEnregistrerListe<TContenuListeRencontreParentsProfesseurKit>(DeclarationListeRencontreParentsProfesseur);
  milEnregistrerListe<TContenuListeRencontreKit>(DeclarationListeRencontre);
  milEnregistrerListe<TContenuDesiderataParentsElevesKit>(DeclarationDesiderataParentsEleves);
  milEnregistrerListe<TContenuDesiderataProfesseurKit>(DeclarationDesiderataProfesseur);
  // The not-assured column's box and the taller dialog with the base's feature.
  EnregistrerClasseFiche(DeclarationServiceClasse.ClasseDialogue, []() -> QWidget* {
    const auto f = milFonctionnalites();
    return milCreerListe<TContenuServiceClasseKit>(f && f("ServiceCoursNonAssure") ? DeclarationServiceClasse
                                                                                   : DeclarationServiceClasseSansNonAssure);
  });
  milEnregistrerFicheIdentite(DeclarationFicheIdentiteProfesseur);
  milEnregistrerFicheIdentite(DeclarationFicheIdentiteEleve);
  // The class variant's title on the classes display of daily life.
  EnregistrerClasseFiche(DeclarationEtatsDebutCours.ClasseDialogue, []() -> QWidget* {
    return milCreerListe<TContenuEtatsDebutCoursKit>(
        DeclarationEtatsDebutCoursDe(AffichageCourantImpressions().SorteEtatsDebutCours()));
  });
  // The groups of the teachers from a teachers display, of the classes otherwise.
  EnregistrerClasseFiche(DeclarationGroupesDesClasses.ClasseDialogue, []() -> QWidget* {
    if (AffichageCourantImpressions().GenreAffichage() == GenreAffichageProfesseurs)
      return milCreerListe<TContenuGroupesDesProfesseursKit>(DeclarationGroupesDesProfesseurs);
    return milCreerListe<TContenuGroupesDesClassesKit>(DeclarationGroupesDesClasses);
  });
  milEnregistrerFicheResponsable();
  milEnregistrerListe<TContenuLiensPartiesKit>(DeclarationLiensParties);
  milEnregistrerListe<TContenuPermanenceElevesKit>(DeclarationPermanenceEleves);
  milEnregistrerListe<TContenuCalendrierKit>(DeclarationCalendrier);
  milEnregistrerEleves();
  milEnregistrerListeAbsences();
  milEnregistrerEtatServices();
  milEnregistrerParticipantsConseil();
  milEnregistrerStatistiquesAbsences();
  milEnregistrerRecapRemplacement();
  milEnregistrerBilan();
  milEnregistrerSMSEnvoyes();
  milEnregistrerArchiveCourrier();
  milEnregistrerStatistiquesDEP();
  milEnregistrerQuotidiens();
  milEnregistrerAbsencesCoursNonAssures();
  milEnregistrerConseils();
  milEnregistrerGrilleRencontre();
  milEnregistrerFicheRencontreResponsable();
  milEnregistrerRencontreListeProfesseur();
}

// The print preferences of the current base (the defaults without one).
TPreferencesImpression milPreferences() {
  TNetBase* base = milBase();
  return PreferencesImpressionDe(base != nullptr && base->Contexte() != nullptr
                                     ? InfosBases(*base->Contexte(), base->GetNumero())
                                     : nullptr);
}

TEnvironnementImpressionListes milEnvironnement() {
  TEnvironnementImpressionListes e;
  e.Contexte = milContexte().get();
  e.Communes = milCommunes();
  e.Preferences = &milPreferences;
  e.TextesEnTete = [] {
    TNetBase* base = milBase();
    return TextesEnTeteEcole(base, base != nullptr ? base->GetChemin() : std::string());
  };
  return e;
}

TAffichageCourantProgramme& milAffichageCourant() {
  static TAffichageCourantProgramme affichage;
  return affichage;
}

void milDemarrer() {
  milContexte() = std::make_unique<TContexteImpression>();
  InstallerAffichageCourantImpressions(&milAffichageCourant());
  InstallerMessagesImpression(*milContexte());
  // The environment of each dialog made when it opens: the catalogue's options of that moment.
  InstallerFabriqueImpressionListes([](TDemandeImpressionDialogue& demande) {
    return FabriqueImpressionListesZOK(milEnvironnement())(demande);
  });
  milEnregistrerDialogues();
}

void milArreter() {
  for (const TDeclarationListeRessource* d :
       {&DeclarationListeClasses, &DeclarationListeGroupes, &DeclarationListeSalles, &DeclarationListeEleves})
    RetirerClasseFiche(d->ClasseDialogue);
  for (const TDeclarationFicheCours* d :
       {&DeclarationFicheCoursProfesseurs, &DeclarationFicheCoursClasses, &DeclarationFicheCoursGroupes})
    RetirerClasseFiche(d->ClasseDialogue);
  for (const TDeclarationFicheIdentite* d :
       {&DeclarationFicheIdentiteProfesseur, &DeclarationFicheIdentiteEleve, &DeclarationFicheIdentiteResponsable})
    RetirerClasseFiche(d->ClasseDialogue);
  RetirerClasseFiche(DeclarationPoidsMatieres.ClasseDialogue);
  RetirerClasseFiche(DeclarationContraintesClasses.ClasseDialogue);
  RetirerClasseFiche(DeclarationContraintesMatieres.ClasseDialogue);
  RetirerClasseFiche(DeclarationComposantesGroupes.ClasseDialogue);
  for (const TDeclarationListeRessource* d :
       {&DeclarationEquipeRepartition, &DeclarationRepartitionDiscipline, &DeclarationRepartitionParProfesseur,
        &DeclarationServiceClasse, &DeclarationServiceProfesseur, &DeclarationPlanningRencontre,
        &DeclarationListeRencontreParentsProfesseur, &DeclarationListeRencontre, &DeclarationDesiderataParentsEleves,
        &DeclarationDesiderataProfesseur})
    RetirerClasseFiche(d->ClasseDialogue);
  RetirerClasseFiche(DeclarationEtatsDebutCours.ClasseDialogue);
  RetirerClasseFiche(DeclarationGroupesDesClasses.ClasseDialogue);
  RetirerClasseFiche(DeclarationLiensParties.ClasseDialogue);
  RetirerClasseFiche(DeclarationPermanenceEleves.ClasseDialogue);
  RetirerClasseFiche(DeclarationCalendrier.ClasseDialogue);
  RetirerClasseFiche(DeclarationEquipesPedagogiques.ClasseDialogue);
  RetirerClasseFiche(DeclarationListeProfesseurs.ClasseDialogue);
  RetirerClasseFiche(DeclarationListeCours.ClasseDialogue);
  RetirerClasseFiche(ClasseFicheImpEleves);
  RetirerClasseFiche(ClasseFicheImpListeAbsences);
  RetirerClasseFiche(DeclarationEtatServices.ClasseDialogue);
  RetirerClasseFiche(ClasseFicheImpConseilAutreParticipant);
  RetirerClasseFiche(ClasseFicheImpCoursNonAssures);
  RetirerClasseFiche(ClasseFicheImpRecapitulatifCoursNonAssures);
  RetirerClasseFiche(ClasseFicheImpModificationZOK);
  RetirerClasseFiche(ClasseFicheImpAbsencesCoursNonAssures);
  RetirerClasseFiche(ClasseFicheImpGrilleRencontre);
  RetirerClasseFiche(DeclarationFicheRencontreResponsable.ClasseDialogue);
  RetirerClasseFiche(ClasseFicheImpRencontreListeProfesseur);
  InstallerFabriqueImpressionListes(nullptr);
  if (&AffichageCourantImpressions() == &milAffichageCourant()) InstallerAffichageCourantImpressions(nullptr);
  milContexte().reset();
}

// The current base of a grid print dialog, the program's display state installed on it (the
// grids read it per base).
TNetBase* milBaseGrille() {
  static TAffichageCourantImpProgramme affichage;
  TNetBase* base = milBase();
  if (base != nullptr && base->Contexte() != nullptr)
    InstallerAffichageCourantImp(*base->Contexte(), base->GetNumero(), &affichage);
  return base;
}

// The data choices of the grid print dialogs: the displays' selections, the base's lists.
ISourcesRessourcesImp* milSourcesGrille() {
  static TSourcesRessourcesAffichages sources([] { return milBase(); });
  return &sources;
}

// What the grid print dialogs are made with: the print context, the current base, the print
// preferences, the current display's genre and the displays' resources.
TFabriqueFichePlanning milFabriqueGrille() {
  TFabriqueFichePlanning f;
  f.Contexte = milContexte().get();
  f.Base = &milBaseGrille;
  f.Sources = &milSourcesGrille;
  f.Preferences = &milPreferences;
  f.Communes = &milCommunes;
  f.Genre = [] { return GenreAffichageCourant(); };
  return f;
}

// The planning print dialog, made by class name for the print definitions, over the displays'
// selections and the base's lists.
void mipDemarrer() { EnregistrerFicheImpressionPlanning(milFabriqueGrille()); }

void mipArreter() { EnregistrerFicheImpressionPlanning({}); }

// The subject-pole planning dialog; the poles' services are not given yet, so it refuses to
// open with the no-data message.
void mippDemarrer() {
  TFabriqueFichePlanning f;
  f.Contexte = milContexte().get();
  f.Base = &milBaseGrille;
  f.Preferences = &milPreferences;
  f.Communes = &milCommunes;
  EnregistrerFicheImpressionPlanningPole(std::move(f));
}

void mippArreter() { EnregistrerFicheImpressionPlanningPole({}); }

// The mail sender the program gives the dialogs that mail (none: they offer no e-mail target).
IEnvoiEmailEmploi*& milEnvoi() {
  static IEnvoiEmailEmploi* envoi = nullptr;
  return envoi;
}

// The planning-by-week dialog of the current display's teachers, classes or rooms, over the
// displays' selections and the base's lists; without a mail sender it offers no e-mail target.
void mipsDemarrer() { EnregistrerFicheImpressionPlanningParSemaine(milFabriqueGrille(), milEnvoi()); }

void mipsArreter() { EnregistrerFicheImpressionPlanningParSemaine({}); }

// The unavailability and occupation print dialog, opened for the lists of teachers, groups,
// classes and rooms, over the displays' selections and the base's lists.
void miiDemarrer() { EnregistrerFicheImpressionIndisponibilite(milFabriqueGrille()); }

void miiArreter() { EnregistrerFicheImpressionIndisponibilite({}); }

// The study-hall print dialog, computing through the base's study-hall maker; the study-hall
// displays of daily management are not given yet, so it refuses to open with the no-data message.
void mipeDemarrer() {
  TFabriqueFichePermanence f;
  f.Affichage = &AffichagePermanenceInstalle;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  f.Communes = &milCommunes;
  f.Permanences = []() -> IFabriquePermanences* {
    TNetBase* base = milBase();
    return base != nullptr && base->Contexte() != nullptr ? FabriquePermanences(*base->Contexte(), base->GetNumero())
                                                          : nullptr;
  };
  EnregistrerFicheImpressionEmploiPermanence(std::move(f));
}

void mipeArreter() { EnregistrerFicheImpressionEmploiPermanence({}); }

// The daily study-hall print dialog over the first colour set and the daily study-hall display
// shown (none: it refuses to open with the no-data message).
void mipjDemarrer() {
  TFabriqueFichePermanenceJournaliere f;
  f.Affichage = &AffichagePermanenceJournaliereInstalle;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  f.Communes = &milCommunes;
  f.Couleurs = &milJeuCouleurs;
  EnregistrerFicheImpressionPermanenceJournaliere(std::move(f));
}

void mipjArreter() { EnregistrerFicheImpressionPermanenceJournaliere({}); }

// The main menu's publication commands over an application object: "Gestion des pages HTML"
// opens the window of the published timetables over its current base (a publication folder
// that does not exist is said and nothing opens); the publication opens the timetable dialog
// in publication mode for the current display, through the print catalogue.
class TCommandesPublicationImpression : public ICommandesPublication {
 public:
  explicit TCommandesPublicationImpression(TApplicationClientServeur& application) : Application(application) {}
  bool GererPagesHTML(const TCommandeMenu&) override { return ExecuterFicheHTML(Application.Contexte().BaseCourante()); }
  bool PublierPagesHTML(const TCommandeMenu& c) override {
    auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application);
    if (zok == nullptr) return NonDisponible(c);
    TDefinitionImpression& catalogue = zok->DefinitionImpression();
    // A display without a publication of its own: said, rather than nothing happening.
    const std::string parties[] = {std::string(CleImpressionPublication), zok->CleAffichageCourant()};
    if (catalogue.TrouverDefinition(TDefinitionImpression::JoindreChemin(parties)) == nullptr) return NonDisponible(c);
    // A root stored on another machine is confirmed before anything is written there.
    if (!ConfirmerRacineHTMLAvantEcriture(Application.Contexte())) return false;
    // The automatic tasks wait while the pages are written, and resume whatever happens.
    struct TReprise {
      TApplicationClientServeur& A;
      ~TReprise() { A.SuspendreTachesAutomatiques(false); }
    };
    Application.SuspendreTachesAutomatiques(true);
    const TReprise reprise{Application};
    return catalogue.PublierAffichageCourant();
  }
  TApplicationClientServeur& Application;
};

void mihInstallerCommandes(TApplicationClientServeur& application, TCommandesMenus&) {
  CommandesApplication(application).Publication = std::make_unique<TCommandesPublicationImpression>(application);
}

// The running application, none before the kit has one (the module may start first).
TApplicationClientServeur* mihApplication() {
  try {
    return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The window of the published timetables over the current base, made by class name; the
// publication commands in the slots of the running application and of every one made while the
// module runs.
void mihDemarrer() {
  EnregistrerClasseFiche("TFicheHTML", []() -> QWidget* { return TFicheHTML::Creer(EnvironnementFicheHTMLCourant(milBase())); });
  if (TApplicationClientServeur* application = mihApplication())
    CommandesApplication(*application).Publication = std::make_unique<TCommandesPublicationImpression>(*application);
  AjouterInstallateurSlotsMenus(&mihInstallerCommandes);
}

void mihArreter() {
  RetirerInstallateurSlotsMenus(&mihInstallerCommandes);
  if (TApplicationClientServeur* application = mihApplication())
    CommandesApplication(*application).Publication = std::make_unique<ICommandesPublication>();
  RetirerClasseFiche("TFicheHTML");
}

// The label print dialog over the running application: its base's recipients, the current
// display of the main window; the letter templates' default country and the recipient choice
// of the mail-merge are not given yet (the translated default country, an empty recipient
// panel).
void mieDemarrer() {
  TFabriqueFicheEtiquette f;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Communes = &milCommunes;
  f.Textes = [] {
    TNetBase* base = milBase();
    return TextesEnTeteEcole(base, base != nullptr ? base->GetChemin() : std::string());
  };
  f.EstAffichageCourant = [](const std::string& groupe, const std::string& onglet, const std::string& affichage) {
    const TGroupesDeTravailApp* g = EtatAffichages().Groupes;
    if (g == nullptr) return false;
    return affichage.empty() ? g->EstOngletCourant(groupe, onglet) : g->EstAffichageCourant(groupe, onglet, affichage);
  };
  EnregistrerFicheImpressionEtiquette(std::move(f));
}

void mieArreter() { EnregistrerFicheImpressionEtiquette({}); }

// The timetable print dialog, made by class name for the print definitions of the teachers',
// classes', students', groups' and rooms' timetables, the course display's, week by week and
// in HTML publication, over the displays' selections and the base's lists (the course display
// does not give its resources yet: it refuses with the no-timetable message). The course
// display's option sets are the registry's; in publication mode it writes into the current
// base's publication folder, under its root file's name.
void mifeDemarrer() {
  TFabriqueFicheEmploi f{milFabriqueGrille()};
  f.Envoi = milEnvoi();
  f.ProprietesParNom = [](const std::string& nom) -> TProprietes* {
    TDefinitionImpression* registre = milRegistre();
    return registre != nullptr ? registre->ProprietesParNom(nom) : nullptr;
  };
  f.DossierPublication = [] { return EnvironnementFicheHTMLCourant(milBase()).Dossier; };
  f.IndexPublication = [] { return EnvironnementFicheHTMLCourant(milBase()).Index; };
  EnregistrerFicheImpressionEmploi(std::move(f));
}

void mifeArreter() { EnregistrerFicheImpressionEmploi({}); }

// The program's print catalogue, made by the product's registry when the application starts;
// the PDF files go to the user's documents folder by default.
void micDemarrer() {
  (void)InstallerCatalogueImpression([] { return std::make_unique<TCatalogueImpression>(DossierPDFDocuments()); });
}

void micArreter() { (void)InstallerCatalogueImpression(nullptr); }

constexpr TModule impressionUIModules[] = {{"ImpressionListes", &milDemarrer, &milArreter},
                                           {"FicImpressionPlanning", &mipDemarrer, &mipArreter},
                                           {"FicImpressionPlanningPoleDisciplinaire", &mippDemarrer, &mippArreter},
                                           {"FicImpressionPlanningParSemaine", &mipsDemarrer, &mipsArreter},
                                           {"FicImpressionIndisponibilite", &miiDemarrer, &miiArreter},
                                           {"FicImpressionEmploiPermanence", &mipeDemarrer, &mipeArreter},
                                           {"FicheImpZOK_PermanenceJournaliere", &mipjDemarrer, &mipjArreter},
                                           {"FicheHTML", &mihDemarrer, &mihArreter},
                                           {"FicImpressionEtiquette", &mieDemarrer, &mieArreter},
                                           {"FicImpressionEmploi", &mifeDemarrer, &mifeArreter},
                                           {"CatalogueImpression", &micDemarrer, &micArreter}};

}  // namespace

TEnvironnementImpressionListes EnvironnementImpressionProgramme() { return milEnvironnement(); }

std::span<const TModule> ModulesImpressionUI() { return impressionUIModules; }

TJeuxCouleurs JeuCouleursImpressionProgramme() { return milJeuCouleurs(); }

TFabriqueFichePlanning FabriqueFicheGrilleProgramme() { return milFabriqueGrille(); }

void InstallerEnvoiEmailImpressions(IEnvoiEmailEmploi* envoi) {
  milEnvoi() = envoi;
  if (ClasseFicheEnregistree("TFicheImpressionPlanningParSemaine")) mipsDemarrer();
  if (ClasseFicheEnregistree("TFicheImpressionEmploi")) mifeDemarrer();
}

}  // namespace brevanor
