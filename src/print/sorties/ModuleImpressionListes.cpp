#include "print/sorties/ModuleImpressionListes.h"

#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBase.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "platform/Collation.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ContraintesClassesImp.h"
#include "print/lists/EquipesPedagogiquesImp.h"
#include "print/lists/ListeCoursImp.h"
#include "print/lists/ListeProfesseursImp.h"
#include "print/lists/PoidsMatieresImp.h"
#include "print/sorties/FicheImpRessourceListe.h"
#include "print/sorties/FicheImpressionPlanning.h"
#include "print/sorties/ImpressionDialoguesListes.h"
#include "print/sorties/ServicesImpression.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/models/ContexteListes.h"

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

// The course list print's contents over the running application's base: the courses' texts
// read from the base.
class TContenuRessourceCoursKit : private TServicesImpressionListesKit, public TContenuListeCoursImp {
 public:
  TContenuRessourceCoursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuListeCoursImp(base, SourceCours, {}, false), SourceCours(base) {
    Periode = PeriodeTitreListe(base);
    PlusieursPeriodes = PlusieursPeriodesListe(base);
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }

 private:
  TSourceColonnesCoursBase SourceCours;  // referred to by the base contents, which never read it while built
};

// The classes and parts of the running application's base, each class in the name order
// followed by its parts, for the choice of all; the lists' selections are not given yet.
class TSourcesClassesBaseKit : public ISourcesRessourcesImp {
 public:
  explicit TSourcesClassesBaseKit(TNetBase* base) : Base(base) {}
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genreListe, std::uint8_t choix) override {
    std::vector<TEntreeRessourceImp> r;
    if (Base == nullptr || genreListe != ChoixListeImpClasses || choix != ChoixImpTout) return r;
    std::vector<std::pair<std::string, std::uint32_t>> classes;
    const std::uint32_t vide = TAccesClasses::NumeroVide(Base);
    (void)TAccesClasses::PourChaque(Base, [&](std::uint32_t c) {
      if (c != vide) classes.emplace_back(TAccesClasses::GetNom(Base, c), c);
      return false;
    });
    std::stable_sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) {
      return platform::ComparerTexteLocale(a.first, b.first) < 0;
    });
    for (const auto& [nom, c] : classes) {
      r.push_back({c, GenreImpClasse, 0});
      for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(Base, c)) r.push_back({p, GenreImpPartie, 0});
    }
    return r;
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }

 private:
  TNetBase* Base;
};

class TContenuEquipesKit : private TServicesImpressionListesKit,
                           private TSourcesClassesBaseKit,
                           public TContenuEquipesPedagogiquesImp {
 public:
  TContenuEquipesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesClassesBaseKit(base), TContenuEquipesPedagogiquesImp(base, *this) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

// The class constraints print over a couple table of its own; the displays are refreshed when
// the dialog closes.
struct TTableContraintesKit {
  TTableContraintesClasse Table;
};
class TContenuContraintesKit : private TServicesImpressionListesKit,
                               private TSourcesClassesBaseKit,
                               private TTableContraintesKit,
                               public TContenuContraintesClassesImp {
 public:
  TContenuContraintesKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TSourcesClassesBaseKit(base),
        TContenuContraintesClassesImp(base, *this, Affichage), Affichage(base, Table) {
    ActualiserAffichages = [] { brevanor::ActualiserAffichages(true); };
  }
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }

 private:
  TAffichageContraintesClassesTable Affichage;  // referred to by the base contents, which never read it while built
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

// A member of the list family, registered by class name: its contents over the running
// application's list-module context and current base.
template <class C>
void milEnregistrerMembre(const TDeclarationListeRessource& d) {
  EnregistrerClasseFiche(d.ClasseDialogue, [&d]() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(d.ClasseDialogue);
    auto contenu = std::make_unique<C>(*listes, base);
    IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
    return TFicheImpRessourceListe::Creer(d, std::move(contenu), colonnes, listes->Catalogue.TypeGroupeCourant, base);
  });
}

void milEnregistrerDialogues() {
  milEnregistrerMembre<TContenuRessourceCoursKit>(DeclarationListeCours);
  milEnregistrerMembre<TContenuRessourceProfesseursKit>(DeclarationListeProfesseurs);
  milEnregistrerMembre<TContenuEquipesKit>(DeclarationEquipesPedagogiques);
  milEnregistrerMembre<TContenuContraintesKit>(DeclarationContraintesClasses);
  milEnregistrerMembre<TContenuPoidsKit>(DeclarationPoidsMatieres);
}

// The print preferences of the current base (the defaults without one).
TPreferencesImpression milPreferences() {
  TNetBase* base = milBase();
  return PreferencesImpressionDe(base != nullptr && base->Contexte() != nullptr
                                     ? InfosBases(*base->Contexte(), base->GetNumero())
                                     : nullptr);
}

void milDemarrer() {
  milContexte() = std::make_unique<TContexteImpression>();
  InstallerMessagesImpression(*milContexte());
  TEnvironnementImpressionListes e;
  e.Contexte = milContexte().get();
  e.Preferences = &milPreferences;
  e.TextesEnTete = [] {
    TNetBase* base = milBase();
    return TextesEnTeteEcole(base, base != nullptr ? base->GetChemin() : std::string());
  };
  InstallerFabriqueImpressionListes(FabriqueImpressionListesZOK(std::move(e)));
  milEnregistrerDialogues();
}

void milArreter() {
  RetirerClasseFiche(DeclarationPoidsMatieres.ClasseDialogue);
  RetirerClasseFiche(DeclarationContraintesClasses.ClasseDialogue);
  RetirerClasseFiche(DeclarationEquipesPedagogiques.ClasseDialogue);
  RetirerClasseFiche(DeclarationListeProfesseurs.ClasseDialogue);
  RetirerClasseFiche(DeclarationListeCours.ClasseDialogue);
  InstallerFabriqueImpressionListes(nullptr);
  milContexte().reset();
}

// The planning print dialog, made by class name for the print definitions; the lists of the
// open displays are not given yet, so it refuses to open with the no-data message.
void mipDemarrer() {
  TFabriqueFichePlanning f;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  f.Genre = [] { return GenreAffichageCourant(); };
  EnregistrerFicheImpressionPlanning(std::move(f));
}

void mipArreter() { EnregistrerFicheImpressionPlanning({}); }

// The subject-pole planning dialog; the poles' services are not given yet, so it refuses to
// open with the no-data message.
void mippDemarrer() {
  TFabriqueFichePlanning f;
  f.Contexte = milContexte().get();
  f.Base = [] { return milBase(); };
  f.Preferences = &milPreferences;
  EnregistrerFicheImpressionPlanningPole(std::move(f));
}

void mippArreter() { EnregistrerFicheImpressionPlanningPole({}); }

constexpr TModule impressionUIModules[] = {{"ImpressionListes", &milDemarrer, &milArreter},
                                           {"FicImpressionPlanning", &mipDemarrer, &mipArreter},
                                           {"FicImpressionPlanningPoleDisciplinaire", &mippDemarrer, &mippArreter}};

}  // namespace

std::span<const TModule> ModulesImpressionUI() { return impressionUIModules; }

}  // namespace brevanor
