/*
 * Answers what the menu commands ask about the program by forwarding each question to the form's
 * application, the kit's displays or the form's course sheets. The base context tests the objects
 * that may be absent, so a missing list, base or sheet gives a null or empty answer or does
 * nothing. The program's context also changes shared state: its constructor puts its own objects
 * in the application's communication and parameters slots, and its destructor replaces them, so
 * the application must outlive it. The directory of parameter groups is built on demand, since the
 * groups may not exist when the context is made.
 */
#include "app/windows/ContexteCommandesZOK.h"

#include <filesystem>

#include <QString>
#include <QUrl>

#include "app/windows/APropos.h"
#include "app/windows/ApplicationZOK.h"
#include "app/application/menus/EtatMenusBase.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesRiches.h"
#include "netbase/ControleBase.h"
#include "ui/kit/displays/Parametres.h"

namespace brevanor {

namespace {

// The list of a display genre's selection record (nil: none).
IAffichageListe* contexteListeDeGenre(std::uint8_t genre) {
  // The bound is tested before the table is indexed, because callers pass the genre on without
  // checking it. The pointer returned is borrowed from the record and is meant for immediate use.
  if (genre >= NombreGenresAffichage) return nullptr;
  return SelectionsParGenre()[genre].ListeCourante.get();
}

}  // namespace

void TContexteCommandesFiche::Afficher(const std::string& texte, const std::string& titre) {
  (void)AfficherMessage(false, texte, titre, 3, MDBOk);
}

TReponseQuestion TContexteCommandesFiche::Demander(const std::string& texte, const std::string& titre, bool avecAnnuler) {
  // The same flag adds the Cancel button here and picks the default answer below, so a caller can
  // receive Annuler only if it asked for that button.
  const std::uint8_t boutons = MDBYes | MDBNo | (avecAnnuler ? MDBCancel : 0);
  switch (AfficherMessage(true, texte, titre, 1, boutons)) {
    case mrYes: return TReponseQuestion::Oui;
    case mrNo: return TReponseQuestion::Non;
    default: return avecAnnuler ? TReponseQuestion::Annuler : TReponseQuestion::Non;
  }
}

std::uint8_t TContexteCommandesFiche::TypeAffichageCourant() const { return Fiche.App().TypeAffichageCourant(); }
std::uint8_t TContexteCommandesFiche::GenreAffichageCourant() const { return Fiche.App().GenreAffichageCourant(); }
bool TContexteCommandesFiche::EstGroupeCourant(std::string_view groupe) const { return Fiche.App().EstGroupe(groupe); }
bool TContexteCommandesFiche::EstOngletCourant(std::string_view groupe, std::string_view onglet) const {
  return Fiche.App().EstOnglet(groupe, onglet);
}
bool TContexteCommandesFiche::EstAffichageCourant(std::string_view groupe, std::string_view onglet,
                                                  std::string_view affichage) const {
  return Fiche.App().EstAffichage(groupe, onglet, affichage);
}
bool TContexteCommandesFiche::FicheCouranteEst(std::string_view classe) const {
  return Fiche.App().FicheCouranteEst(classe);
}

// The namespace qualification is needed here and in the next method: without it the name would
// find the member itself, and this call would recurse without end.
void TContexteCommandesFiche::ActualiserAffichages() { brevanor::ActualiserAffichages(); }
void TContexteCommandesFiche::ActualiserAffichageCourant() { brevanor::ActualiserAffichages(false); }

void TContexteCommandesFiche::ActualiserListe(std::uint8_t genre, bool option) {
  if (IAffichageListe* liste = contexteListeDeGenre(genre)) liste->Actualiser(option ? 1 : 0);
}

void TContexteCommandesFiche::ActualiserListeCourante(bool option) { ActualiserListe(GenreAffichageCourant(), option); }

void TContexteCommandesFiche::FocaliserListeCourante() {
  // A hidden control is left alone, because Qt may remember a focus request made on a hidden
  // widget and honour it when the widget is shown.
  if (IAffichageListe* liste = contexteListeDeGenre(GenreAffichageCourant()))
    if (TBVSkinListe* controle = liste->Liste(); controle != nullptr && controle->isVisible()) controle->setFocus();
}

TNetBaseZoK* TContexteCommandesFiche::Base() {
  // Null means either that no base is loaded or that the current one is of another class, so
  // callers have to test the result.
  return Fiche.App().BaseChargee() ? dynamic_cast<TNetBaseZoK*>(Fiche.App().BaseCourante()) : nullptr;
}

bool TContexteCommandesFiche::SessionDeTravailOuverte() const { return Fiche.App().SessionOuverte(); }
std::string TContexteCommandesFiche::NomFichierBase() const { return Fiche.App().NomFichierBase(); }
std::string TContexteCommandesFiche::DossierBase() const {
  const std::string fichier = NomFichierBase();
  // For example "/data/b.x" gives "/data". A bare file name has no parent path, so an empty result
  // doesn't prove that no base is open.
  return fichier.empty() ? std::string() : std::filesystem::path(fichier).parent_path().string();
}
bool TContexteCommandesFiche::SemainesAnneeComplete() const { return Fiche.App().SemainesAnneeComplete(); }
std::string TContexteCommandesFiche::NomPeriodeCourante() const { return Fiche.App().NomPeriodeCourante(); }

std::vector<std::uint32_t> TContexteCommandesFiche::CoursFicheCours() const {
  const IFichesCoursEtConseils* fiches = Fiche.FichesCours();
  return fiches != nullptr ? fiches->CoursAffiches() : std::vector<std::uint32_t>{};
}
void TContexteCommandesFiche::RemplirFicheCours(const std::vector<std::uint32_t>& cours) {
  if (IFichesCoursEtConseils* fiches = Fiche.FichesCours()) fiches->RemplirFicheCours(cours);
}
void TContexteCommandesFiche::AfficherFicheCours() {
  if (IFichesCoursEtConseils* fiches = Fiche.FichesCours()) fiches->AfficherFicheCours();
}
void TContexteCommandesFiche::CacherFicheCours() {
  if (IFichesCoursEtConseils* fiches = Fiche.FichesCours()) fiches->CacherFicheCours();
}
std::vector<std::uint32_t> TContexteCommandesFiche::CoursDeRessource() const {
  const IFichesCoursEtConseils* fiches = Fiche.FichesCours();
  return fiches != nullptr ? fiches->CoursDeRessource() : std::vector<std::uint32_t>{};
}

bool TContexteCommandesFiche::FicheCoursActive() const {
  return FenetresMenus() == nullptr || FenetresMenus()->FicheCoursActive();
}
void TContexteCommandesFiche::DefinirFicheCoursActive(bool active) {
  // Without the displays' windows the request is dropped, and FicheCoursActive goes on answering
  // true even after a call with false.
  if (IFenetresMenus* fenetres = FenetresMenus()) fenetres->DefinirFicheCoursActive(active);
}

bool TContexteCommandesFiche::DifererCommande(std::string_view gestionnaire, const TElementMenu& element) {
  return Fiche.DifererSiSaisie(std::string(gestionnaire), element);
}
// The model stays the form's: the pointer is not null, must not be deleted and is valid no longer
// than the form.
TModeleMenus* TContexteCommandesFiche::ModeleMenus() { return &Fiche.Modele(); }

// --- The program's ---------------------------------------------------------------------------

namespace {

// The parameters slot of the program: the application's parameters window on a group and tab;
// the course transformation is the slot's that a window layer installed before (kept here).
class TParametresMenusZOK : public ICommandesParametres {
 public:
  // Takes ownership of the slot found in place, which may be null; both course methods test it
  // before they delegate.
  TParametresMenusZOK(TApplicationClientServeurGraphiqueZOK& application,
                      std::unique_ptr<ICommandesParametres> installe)
      : Application(application), Installe(std::move(installe)) {}
  bool PreparerTransformationCours(const TCommandeMenu& c, std::int32_t& nombre,
                                   std::int32_t& transformables) override {
    return Installe ? Installe->PreparerTransformationCours(c, nombre, transformables) : NonDisponible(c);
  }
  bool TransformerCours(const TCommandeMenu& c) override {
    return Installe ? Installe->TransformerCours(c) : NonDisponible(c);
  }
  // Public so that the context's destructor can move the kept slot back to the application.
  std::unique_ptr<ICommandesParametres> Installe;
  bool ModifierParametre(const TCommandeMenu&, const std::string& groupe, const std::string& onglet,
                         std::optional<bool>) override {
    // The command and the optional switch are ignored. The true returned says that the command was
    // handled, not that a parameter was changed.
    Application.ModifierParametre(0, groupe, onglet);
    return true;
  }
  bool AffecterAHE(const TCommandeMenu& c) override { return Affecter(c, 0); }
  bool AffecterHD(const TCommandeMenu& c) override { return Affecter(c, 1); }

 private:
  bool Affecter(const TCommandeMenu& c, std::uint8_t genre) {
    const auto& editer = Application.Shell().EditerHeuresAHE;
    // The editing hook is looked up at each call, so one installed after this object still works.
    // Both the hook and a current base are required.
    if (!editer || Application.Contexte().BaseCourante() == nullptr) return NonDisponible(c);
    (void)editer(genre);
    return true;
  }

  TApplicationClientServeurGraphiqueZOK& Application;
};

}  // namespace

// The slot found in Parametres is moved into the new object before the assignment, so it survives
// inside it instead of being destroyed. The last call is made for its side effect: it binds the
// parameter items now if the groups already exist, otherwise a later call does.
TContexteCommandesZOK::TContexteCommandesZOK(TFicheMenus& fiche, TApplicationClientServeurGraphiqueZOK& application)
    : TContexteCommandesFiche(fiche), Application(application) {
  CommandesApplication(Application).Communication = std::make_unique<TCommunicationMenus>(*this);
  std::unique_ptr<ICommandesParametres>& parametres = CommandesMenus(Application).Parametres;
  parametres = std::make_unique<TParametresMenusZOK>(Application, std::move(parametres));
  (void)RepertoireParametres();
}

TContexteCommandesZOK::~TContexteCommandesZOK() {
  // The slots that hold this context go back to their defaults.
  CommandesApplication(Application).Communication = std::make_unique<ICommandesCommunication>();
  std::unique_ptr<ICommandesParametres>& parametres = CommandesMenus(Application).Parametres;
  auto* zok = dynamic_cast<TParametresMenusZOK*>(parametres.get());
  // The kept slot is moved out before the assignment destroys the object that held it. If nothing
  // was kept, or the slot now holds another class, a plain default is installed.
  parametres = zok != nullptr && zok->Installe ? std::move(zok->Installe) : std::make_unique<ICommandesParametres>();
}

const TRepertoireParametres* TContexteCommandesZOK::RepertoireParametres() const {
  // Once built, the directory is kept for the life of the context and not read again. A null
  // result is not kept, so a call made too early simply tries again later.
  if (Repertoire) return Repertoire.get();
  const TGroupesParametres* groupes = Application.GroupesParametres();
  if (groupes == nullptr || groupes->Nombre() == 0) return nullptr;
  auto repertoire = std::make_unique<TRepertoireParametres>();
  // Numbers advance only for entries that are added, and tab numbers run on from one group to the
  // next. With group A of two tabs, a null entry, then group B of one tab, A gets 1000 and B 1001,
  // while the tabs get 2000, 2001 and 2002.
  std::int32_t tagGroupe = 1000, tagOnglet = 2000;
  for (int i = 0; i < groupes->Nombre(); ++i) {
    const TGroupeDeTravail* groupe = groupes->Element(i);
    if (groupe == nullptr) continue;
    repertoire->AjouterGroupe(groupe->Nom, tagGroupe++);
    // A group without tabs is still entered in the directory.
    if (const TOnglets* onglets = groupe->Onglets())
      for (int j = 0; j < onglets->Nombre(); ++j)
        if (const TOnglet* onglet = onglets->Element(j)) repertoire->AjouterOnglet(groupe->Nom, onglet->Nom, tagOnglet++);
  }
  Repertoire = std::move(repertoire);
  // Once the groups exist, the parameter items are bound to their pages.
  LierMenuParametres(Fiche.Modele(), *Repertoire);
  return Repertoire.get();
}

std::string TContexteCommandesZOK::AdresseFAQ() const { return LireValeurSession("AdresseFAQ"); }

void TContexteCommandesZOK::OuvrirAdresse(const std::string& adresse) {
  // In strict mode a malformed address gives an invalid QUrl instead of being corrected by
  // guesswork.
  OuvrirAdresseRiche(QUrl(QString::fromStdString(adresse), QUrl::StrictMode));
}

void TContexteCommandesZOK::AfficherAPropos(std::int32_t mode) {
  // Any mode other than 1 shows the program's box.
  brevanor::AfficherAPropos(mode == 1 ? TAboutBox::ModeBase : TAboutBox::ModeProgramme);
}

// Both overrides return the application's slots, so commands run through this context meet the
// objects its constructor installed, not the base class's private ones.
TCommandesMenus& TContexteCommandesZOK::Commandes() { return CommandesMenus(Application); }
TCommandesApplication& TContexteCommandesZOK::CommandesCommunes() { return CommandesApplication(Application); }

void TContexteCommandesZOK::ActiverAffichage(std::string_view onglet, std::string_view affichage) {
  // The work group of the timetable displays as the layout of the base names it.
  const std::string o(onglet), a(affichage);
  (void)Application.ActiverAffichage(Application.CleGroupeDeTravail("ZOK", o, a), o, false, a);
}

void TContexteCommandesZOK::ActualiserAffichageCourant() { Application.ActualiserAffichageCourant(0); }

}  // namespace brevanor
