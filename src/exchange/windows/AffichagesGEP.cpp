#include "exchange/windows/AffichagesGEP.h"

#include <array>
#include <memory>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeDonnee.h"
#include "app/application/GroupeGEP.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "model/reference/Etablissements.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

namespace {

// The display window of a tab around its GEP display (the first child, which the composition
// hosts): it follows the work group's establishment at each refresh.
class TFicheAffGEP : public TFormAffichageZOK {
 public:
  using TFabrique = std::function<QWidget*(TNetBase*, std::uint32_t, QWidget*)>;
  TFicheAffGEP(IContexteAffichagesGEP& contexte, const TFabrique& fabrique) : Contexte(contexte) {
    if (TNetBase* base = contexte.Base()) Affichage = fabrique(base, contexte.Etablissement(), this);
    if (auto* services = dynamic_cast<TFicheAffListeServiceGep*>(Affichage))
      services->SurChangementEtablissement = [this](std::uint32_t e) { Contexte.ChoisirEtablissement(e); };
  }
  void Entrer() override { Actualiser(0); }
  void Actualiser(std::uint8_t) override {
    if (auto* liste = dynamic_cast<TFicheAffListeGEP*>(Affichage)) {
      liste->SetDonneesExportees(Contexte.DonneesExportees());
      liste->SetEtablissement(Contexte.Etablissement());
    } else if (auto* services = dynamic_cast<TFicheAffListeServiceGep*>(Affichage)) {
      services->SetEtablissement(Contexte.Etablissement());
    }
  }
  // The records' displays as wide as their lists at the layout's zoom; the services list asks
  // for nothing.
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override {
    Zoomer(disposition);
    const auto* liste = dynamic_cast<TFicheAffListeGEP*>(Affichage);
    taille.setWidth(liste != nullptr ? liste->LargeurNecessaire() : 0);
  }
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override {
    Zoomer(disposition);
    TFormAffichageZOK::Placer(disposition, taille, rectangle);
  }

 private:
  // A change of zoom while the GEP work group is the current one: the font and the widths of
  // the layout's level applied again.
  void Zoomer(const TInfosDisposition& d) {
    if (!Contexte.GroupeGEPCourant() || (Zoome && d.NiveauLargeur == Niveau && d.TaillePolice == Police)) return;
    Zoome = true;
    Niveau = d.NiveauLargeur;
    Police = d.TaillePolice;
    if (auto* liste = dynamic_cast<TFicheAffListeGEP*>(Affichage))
      liste->AppliquerZoom(d);
    else if (auto* services = dynamic_cast<TFicheAffListeServiceGep*>(Affichage))
      services->AppliquerZoom(d, Contexte.Fonctionnalite("GestionModalite"));
  }
  bool Zoome = false;
  std::uint8_t Niveau = 0;
  int Police = 0;
  IContexteAffichagesGEP& Contexte;
  QWidget* Affichage = nullptr;  // a child
};

constexpr std::array<const char*, 9> affGEPClasses = {
    "TFicheListeGepMatiere",    "TFicheListeGEPProfesseurs",   "TFicheListeGEPClasses",
    "TFicheListeGEPGroupes",    "TFicheAffListeMatiereGEP",    "TFicheAffListeProfesseurGEP",
    "TFicheAffListeClasseGEP",  "TFicheAffListeGroupeGEP",     "TFicheAffListeServiceGep"};

}  // namespace

// The list window.

TFicheListeGEPAffichage::TFicheListeGEPAffichage(IContexteAffichagesGEP& contexte, gep::TGenreListeGEP genre)
    : Contexte(contexte) {
  TNetBase* base = contexte.Base();
  if (base == nullptr) return;
  Correspondances = new TFicheListeCorrespondancesGEP(base, genre, contexte.Etablissement(), this,
                                                      contexte.NomAdministration());
  Correspondances->Modifiable = [this] { return Contexte.GroupeGEPCourant(); };
  Correspondances->SurLienModifie = [this] { Contexte.ActualiserAffichages(); };
  Correspondances->SurChangementEtablissement = [this](std::uint32_t e) { Contexte.ChoisirEtablissement(e); };
  Correspondances->LireNommerGroupes = [this] { return Contexte.NommerGroupes(); };
  Correspondances->EcrireNommerGroupes = [this](bool v) { Contexte.SetNommerGroupes(v); };
  Correspondances->SetLecturePROSEC(contexte.Fonctionnalite("LecturePROSEC"));
  Correspondances->Actualiser();
}

TFicheListeGEPAffichage::~TFicheListeGEPAffichage() { delete Correspondances.data(); }

void TFicheListeGEPAffichage::Installer(QWidget* parent, std::uint16_t) {
  if (Correspondances == nullptr) return;
  Correspondances->setParent(parent);
  Correspondances->Entrer();
  Correspondances->show();
}

void TFicheListeGEPAffichage::Placer(const TInfosDisposition&, TRect& rectangle) {
  if (Correspondances == nullptr) {
    rectangle.Right = rectangle.Left;
    return;
  }
  Correspondances->setGeometry(VersQRect(rectangle));
}

void TFicheListeGEPAffichage::Actualiser(std::uint8_t) {
  AActualiser = false;
  if (Correspondances != nullptr) Correspondances->SetEtablissement(Contexte.Etablissement());
  if (TCompositionAffichage* composition = Composition()) composition->ActualiserFiche(0);
}

// The registration.

std::span<const char* const> ClassesAffichagesGEP() { return affGEPClasses; }

void EnregistrerAffichagesGEP(IContexteAffichagesGEP& contexte) {
  const gep::TGenreListeGEP genres[] = {gep::TGenreListeGEP::Matieres, gep::TGenreListeGEP::Professeurs,
                                        gep::TGenreListeGEP::Classes, gep::TGenreListeGEP::Groupes};
  for (std::size_t i = 0; i < 4; ++i)
    EnregistrerClasseFiche(affGEPClasses[i], [&contexte, genre = genres[i]]() -> QWidget* {
      return new TFicheListeGEPAffichage(contexte, genre);
    });
  const auto nom = [&contexte] { return contexte.NomAdministration(); };
  const TFicheAffGEP::TFabrique fabriques[] = {
      [nom](TNetBase* b, std::uint32_t e, QWidget* p) { return new TFicheAffListeMatiereGEP(b, e, p, nom()); },
      [nom](TNetBase* b, std::uint32_t e, QWidget* p) { return new TFicheAffListeProfesseurGEP(b, e, p, nom()); },
      [nom, &contexte](TNetBase* b, std::uint32_t e, QWidget* p) {
        return new TFicheAffListeClasseGEP(b, e, contexte.Fonctionnalite("PrevisionServices"), p, nom());
      },
      [nom](TNetBase* b, std::uint32_t e, QWidget* p) { return new TFicheAffListeGroupeGEP(b, e, p, nom()); },
      [nom](TNetBase* b, std::uint32_t e, QWidget* p) { return new TFicheAffListeServiceGep(b, e, p, nom()); }};
  for (std::size_t i = 0; i < 5; ++i)
    EnregistrerClasseFiche(affGEPClasses[4 + i], [&contexte, fabrique = fabriques[i]]() -> QWidget* {
      return new TFicheAffGEP(contexte, fabrique);
    });
}

void RetirerAffichagesGEP() {
  for (const char* classe : affGEPClasses) RetirerClasseFiche(classe);
}

// The program's context.

namespace {

class TContexteAffichagesGEPProgramme : public IContexteAffichagesGEP {
 public:
  TNetBase* Base() override {
    TApplicationClientServeur* application = Application();
    return application != nullptr ? application->Contexte().BaseCourante() : nullptr;
  }
  std::uint32_t Etablissement() override {
    if (TGroupesDeTravailZOK* groupes = Groupes()) return groupes->EtablissementGEPCourant();
    TNetBase* base = Base();
    return base != nullptr ? TEtablissement::NumeroPrincipal(base) : 0;
  }
  void ChoisirEtablissement(std::uint32_t etablissement) override {
    TGroupesDeTravailZOK* groupes = Groupes();
    TEtatGroupeGEP* etat = groupes != nullptr ? groupes->EtatGEP() : nullptr;
    if (etat == nullptr || etat->EtablissementCourant == etablissement) return;
    etat->EtablissementCourant = etablissement;
    brevanor::ActualiserAffichages(true, false, 0, 0);
  }
  void ActualiserAffichages() override {
    if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true, false, 0, 0);
  }
  bool GroupeGEPCourant() override {
    TGroupesDeTravailZOK* groupes = Groupes();
    return groupes != nullptr && groupes->EstGroupeDeTravailCourant("GEP");
  }
  bool NommerGroupes() override {
    const TPreferencesUtilisateur* p = Preferences();
    return p != nullptr && p->NommerGroupesCommeImport != 0;
  }
  void SetNommerGroupes(bool valeur) override {
    if (TPreferencesUtilisateur* p = Preferences()) p->NommerGroupesCommeImport = valeur ? 1 : 0;
  }
  std::string NomAdministration() override {
    const IServicesGroupesDonnees* s = ServicesGroupesDonnees();
    return s != nullptr ? s->NomBaseAdministrative(0) : std::string("GEP");
  }
  std::string DonneesExportees() override {
    TGroupesDeTravailZOK* groupes = Groupes();
    return groupes != nullptr ? LibelleDonneesExportees(groupes->Contexte(), groupes->EtatGEP()) : std::string();
  }
  bool Fonctionnalite(std::string_view cle) override {
    TGroupesDeTravailZOK* groupes = Groupes();
    return groupes != nullptr && groupes->Contexte().Fonctionnalite(cle);
  }

 private:
  static TApplicationClientServeur* Application() {
    if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
    return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  }
  static TGroupesDeTravailZOK* Groupes() {
    return ContexteKit() != nullptr ? dynamic_cast<TGroupesDeTravailZOK*>(EtatAffichages().Groupes) : nullptr;
  }
  // The preferences of the current base's user.
  TPreferencesUtilisateur* Preferences() {
    TApplicationClientServeur* application = Application();
    auto* parametres = application != nullptr
                           ? dynamic_cast<TParametresUtilisateurPreferences*>(application->ParametresUtilisateur())
                           : nullptr;
    const std::int32_t numero = application != nullptr ? application->Contexte().NumeroBaseCourante() : -1;
    return parametres != nullptr && numero >= 0 && numero < 4 ? &parametres->Preferences(numero) : nullptr;
  }
};

std::unique_ptr<TContexteAffichagesGEPProgramme>& affGEPContexte() {
  static std::unique_ptr<TContexteAffichagesGEPProgramme> contexte;
  return contexte;
}

void affGEPDemarrer() {
  affGEPContexte() = std::make_unique<TContexteAffichagesGEPProgramme>();
  EnregistrerAffichagesGEP(*affGEPContexte());
}

void affGEPArreter() {
  RetirerAffichagesGEP();
  affGEPContexte().reset();
}

constexpr TModule affGEPModules[] = {{"ModuleAffichagesGEP", &affGEPDemarrer, &affGEPArreter}};

}  // namespace

std::span<const TModule> ModulesAffichagesGEPUI() { return affGEPModules; }

}  // namespace brevanor
