/*
 * Starts, runs and stops the graphical application through three classes, each of which extends
 * its parent's Initialiser and Terminer. The nesting depth kept by the parent classes decides
 * whether a call does the real work or is merely counted. Starting goes from the work groups and
 * configuration to the screen check, then to the message hooks, single instance, login and main
 * window; a refusal at one of these steps is thrown as EEchecDemarrage. Displays are found through
 * Groupes, which exists between the first Initialiser and the last Terminer, so the queries test
 * it first. Other subsystems are reached through a record of replaceable services, many of which
 * may be left empty.
 */
#include "app/windows/ApplicationZOK.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <filesystem>
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "app/application/BasesVedaderir.h"
#include "app/application/CrochetsMoteurApplication.h"
#include "app/application/InstanceApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/TachesAutomatiques.h"
#include "app/windows/FicheGlobale.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "app/application/ClesAffichages.h"
#include "app/application/DroitsConsultation.h"
#include "app/windows/NavigateurSkinne.h"
#include "ui/kit/FormesSkin.h"
#include "core/services/Resultat.h"
#include "app/application/VersionProgramme.h"
#include "app/windows/CadreQt.h"
#include "app/windows/FichesBase.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ControleBase.h"
#include "platform/Dossiers.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Hints.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/kit/windows/PatienceSkin.h"
#include "ui/kit/windows/PatienceTravaux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TApplicationClientServeurGraphiqueZOK, TApplicationClientServeurGraphique)
BV_DEFINIR_CLASSE(TApplicationClientGraphiqueZOK, TApplicationClientServeurGraphiqueZOK)
BV_DEFINIR_CLASSE(TApplicationVedaderirZOK, TApplicationClientGraphiqueZOK)

namespace {

// Every hook of the kit that the start-up replaces.
auto CrochetsDuKit() {
  // The tuple holds references to the global hooks, so this one list serves both to read them and
  // to assign them. A hook that the start-up replaces but that is absent here would not be put
  // back at the end.
  return std::tie(CrochetAfficherMessage, CrochetExecuterAvecPatience, CrochetExecuterAvecPatienceParam,
                  CrochetPatience2, CrochetPatience2Methode, CrochetPatience2Parametre, CrochetAvantTraiterMessages,
                  CrochetApresTraiterMessages, CrochetExecuterAvecProgression, CrochetExecuterAvecPatienceDonnee,
                  CrochetExecuterAvecPatienceDonneeValeur, CrochetPatienterImpression, CrochetExecuterAvecCompteur,
                  CrochetExecuterAvecCompteurParam);
}

// Their values now, and what puts them back.
std::function<void()> GarderCrochetsDuKit() {
  // make_tuple copies the values out of the references. Keeping the tied tuple itself would keep
  // references, and restoring would then assign each hook to itself.
  auto valeurs = std::apply([](const auto&... crochet) { return std::make_tuple(crochet...); }, CrochetsDuKit());
  // Ties the hooks afresh and assigns the saved values element by element; the copy lives inside
  // the returned function, which can therefore be called long after this one has ended.
  return [valeurs] { CrochetsDuKit() = valeurs; };
}

// This text and the next become folder names under the user's data folder, so another text means
// another folder.
constexpr TChaineDeRessource RS_RepCourrier{"ApplicationClientServeurGraphique_RS_WinCourrierStructureRepCourrier",
                                            "Courrier"};
constexpr TChaineDeRessource RS_RepCourrierEnvoyes{
    "ApplicationClientServeurGraphique_RS_WinCourrierStructureRepCourrierEnvoyes", "Courriers envoyés"};
constexpr TChaineDeRessource RS_Vedaderir{"ApplicationVedaderirZOK_RS_Vedaderir", "Vedaderir"};

// Calling an empty std::function throws std::bad_function_call; going through here makes a service
// optional.
void zokAppeler(const std::function<void()>& f) {
  if (f) f();
}

// Makes the folder with its missing parents and returns its path with a closing slash, so a file
// name can be appended directly: "/d" and "Courrier" give "/d/Courrier/". A failure throws and
// thereby stops the start-up.
std::string zokDossier(const std::string& parent, const std::string& nom) {
  const std::filesystem::path dossier = std::filesystem::path(parent) / nom;
  std::error_code ec;
  std::filesystem::create_directories(dossier, ec);
  // An existing folder is no error for create_directories, so a second start passes here. The
  // is_directory test also refuses a path that is taken by something other than a folder.
  if (ec || !std::filesystem::is_directory(dossier))
    throw EEchecDemarrage("Impossible de créer le dossier " + dossier.string() + " : " + ec.message());
  return dossier.string() + "/";
}

// The kit's timer behind the tasks' timer interface.
class TMinuterieKitZOK : public IMinuterie {
 public:
  // The timer starts disabled and runs only after Demarrer. Its callback reads SurTop at each
  // tick, so SetSurTop may come later or replace the function; it holds this, so the object must
  // stay at its address.
  TMinuterieKitZOK() {
    Minuterie.SetEnabled(false);
    Minuterie.OnTimer = [this] {
      if (SurTop) SurTop();
    };
  }
  void SetIntervalle(std::uint32_t millisecondes) override {
    // Intervals beyond the int range are capped: 3000000000 becomes 2147483647, where a bare cast
    // would give a negative interval.
    Minuterie.SetInterval(static_cast<int>(std::min<std::uint32_t>(millisecondes, std::numeric_limits<int>::max())));
  }
  std::uint32_t GetIntervalle() const override { return static_cast<std::uint32_t>(Minuterie.GetInterval()); }
  void Demarrer() override { Minuterie.SetEnabled(true); }
  void Arreter() override { Minuterie.SetEnabled(false); }
  bool EstActive() const override { return Minuterie.GetEnabled(); }
  void SetSurTop(std::function<void()> surTop) override { SurTop = std::move(surTop); }

 private:
  TMinuterie Minuterie;
  std::function<void()> SurTop;
};

// What the work groups' conditions read: the application's layout option, its current base,
// the base's features, the consultation mode and the rights of the session in consultation.
class TContexteAffichagesZOK : public IContexteAffichages {
 public:
  explicit TContexteAffichagesZOK(TApplicationClientServeurGraphiqueZOK& application) : Application(application) {}
  bool GestionQuotidienne() const override { return Application.OptionsDebug.Active(OptionDebugGestionQuotidienne); }
  bool BaseChargee() const override { return Application.BaseChargee(); }
  bool Fonctionnalite(std::string_view cle) const override {
    // With no base open every feature is off, and the feature source is not even asked; an unset
    // source also answers false.
    return BaseChargee() && Application.FonctionnalitesBase && Application.FonctionnalitesBase(cle);
  }
  bool EnConsultation() const override { return Application.EnConsultation(); }
  DroitsConsultation Droits() const override { return Application.Droits(); }
  const TBaseApplication* Base() const override {
    // Null both when no base is open and when the current one is not a TBaseApplication, so
    // callers must test the result.
    return BaseChargee() ? dynamic_cast<const TBaseApplication*>(Application.Contexte().BaseCourante()) : nullptr;
  }

 private:
  TApplicationClientServeurGraphiqueZOK& Application;
};

// The registry made through the class the application names.
class TImpressionsZOK : public TImpressionsApplication {
 public:
  TImpressionsZOK(TApplicationClientServeurGraphiqueZOK& application, IFenetresImpression& fenetres)
      : TImpressionsApplication(&application, &fenetres), Application(application) {}
  // Asked at each call instead of being stored: this object is made in the application's
  // constructor, where a virtual call would not yet reach the override of a derived class.
  const TClasse& ClasseDefinitionImpression() const override { return Application.ClasseDefinitionImpression(); }

 private:
  TApplicationClientServeurGraphiqueZOK& Application;
};

// The base whose tables keep their positions while pending messages are handled.
TNetBase* zokBaseGardee = nullptr;
// Kept beside the pointer because the base may be closed while messages are handled. The pointer
// is followed again only if this number still gives the same base.
std::int32_t zokNumeroGarde = 0;

}  // namespace

// Groupes and Parametres are still empty here, since Initialiser makes them; the functions
// installed below therefore test Groupes at each call. They hold this and are meant for the
// application's own state and context.
TApplicationClientServeurGraphiqueZOK::TApplicationClientServeurGraphiqueZOK(std::unique_ptr<IMinuterie> minuterie,
                                                                             THorloge horloge)
    : TApplicationClientServeurGraphique(std::move(minuterie), std::move(horloge)),
      Services(std::make_unique<TServicesShell>()),
      ContexteConditions(std::make_unique<TContexteAffichagesZOK>(*this)),
      Impressions(std::make_unique<TImpressionsZOK>(*this, Fenetres)) {
  DefinirNomApplication(TexteVersion(false, false, 0));
  BrancherDefinitionsImpression(*Services, *Impressions);
  // The features and the current display are the program's state.
  FonctionnalitesBase = [this](std::string_view cle) { return Etat().Fonctionnalite(cle); };
  // Without groups the type is 0, and without a current display the name is empty, so the state
  // can be questioned before Initialiser and after Terminer.
  Etat().DefinirSourceAffichage({[this] { return Groupes ? Groupes->TypeDeLAffichageCourant() : std::uint8_t{0}; },
                                 [this] {
                                   TAffichage* a = Groupes ? Groupes->AffichageCourant() : nullptr;
                                   return a != nullptr ? a->NomGroupeDeTravail() : std::string();
                                 }});
  // The default consultation rights of the bases follow their features.
  InstallerFonctionnalitesDroits(Contexte(),
                                 [this](std::string_view cle) { return FonctionnalitesBase && FonctionnalitesBase(cle); });
}

// Covers an application destroyed without its last Terminer. The groups were built on a reference
// to ContexteConditions, so they are freed while it still exists; resetting a pointer that is
// already empty does nothing.
TApplicationClientServeurGraphiqueZOK::~TApplicationClientServeurGraphiqueZOK() {
  Groupes.reset();
  Impressions.reset();
  Parametres.reset();
}

// The work groups are made before the parent's call because that call reads the configuration:
// LireParametresXML fills the groups' colours and JeuxCouleursParDefaut takes its colours from
// them. Made later, they would miss the saved settings.
void TApplicationClientServeurGraphiqueZOK::Initialiser() {
  if (ProfondeurInitialisation() == 0) {
    Groupes = ClasseGroupesDeTravail();
    if (Groupes) Groupes->CreerGroupesDeTravail();
    zokAppeler(Services->GroupesDeTravail.Creer);
    GroupesFaits = true;
  }
  TApplicationClientServeurGraphique::Initialiser();
  // The depth was 0 before the parent's call and is 1 after it at the first level. A nested call
  // finds 2 or more and stops here, so folders and parameter groups are made once.
  if (ProfondeurInitialisation() != 1) return;
  const std::string donnees = RepertoireDonneesUtilisateur();
  Courrier = zokDossier(donnees, TexteRessource(RS_RepCourrier));
  CourrierEnvoye = zokDossier(donnees, TexteRessource(RS_RepCourrierEnvoyes));
  zokAppeler(Services->DefinitionsImpression.Creer);
  Parametres = ClasseGroupesParametres();
  if (Parametres) Parametres->CreerGroupesDeTravail();
  zokAppeler(Services->GroupesParametres.Creer);
}

// The depth is read before the parent's call lowers it, so 1 means the last level. GroupesFaits
// keeps a repeated call from running the release services twice; it is set before the parent's
// Initialiser, so groups of a start that failed after that point are still released.
void TApplicationClientServeurGraphiqueZOK::Terminer() {
  if (ProfondeurInitialisation() <= 1 && GroupesFaits) {
    GroupesFaits = false;
    Groupes.reset();
    zokAppeler(Services->GroupesDeTravail.Liberer);
    zokAppeler(Services->DefinitionsImpression.Liberer);
    Parametres.reset();
    zokAppeler(Services->GroupesParametres.Liberer);
  }
  TApplicationClientServeurGraphique::Terminer();
}

// False when there is no application yet or when it is of another class, since the cast then gives
// null.
bool FonctionnaliteBaseCourante(std::string_view cle) {
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante());
  return zok != nullptr && zok->FonctionnalitesBase && zok->FonctionnalitesBase(cle);
}

// A cast to a reference cannot give null: if the current application is of another class,
// std::bad_cast is thrown.
TApplicationClientServeurGraphiqueZOK& TApplicationClientServeurGraphiqueZOK::ApplicationGraphiqueZOK() {
  return dynamic_cast<TApplicationClientServeurGraphiqueZOK&>(ApplicationGraphique());
}

// The base number is handed over as a function, not as a value, because the current base changes
// while the groups live on.
std::unique_ptr<TGroupesDeTravailZOK> TApplicationClientServeurGraphiqueZOK::ClasseGroupesDeTravail() {
  auto groupes = std::make_unique<TGroupesDeTravailZOK>(*ContexteConditions);
  groupes->Periodes = PeriodesDeLaBase(Contexte(), [this] { return NumeroBaseCourante(); });
  return groupes;
}

// The service record may supply a specialised class; the plain one is the fallback.
std::unique_ptr<TGroupesParametres> TApplicationClientServeurGraphiqueZOK::ClasseGroupesParametres() {
  if (Services->ClasseGroupesParametres) return Services->ClasseGroupesParametres();
  return std::make_unique<TGroupesParametres>();
}

const TClasse& TApplicationClientServeurGraphiqueZOK::ClasseDefinitionImpression() const {
  return TDefinitionImpression::ClasseStatique();
}

DroitsConsultation TApplicationClientServeurGraphiqueZOK::Droits() const { return Etat().Droits(); }

// Returns false and leaves cle untouched when no display is current. The test comes first because
// the overload without argument would otherwise answer with the remembered key.
bool TApplicationClientServeurGraphiqueZOK::CleAffichageCourant(std::string& cle) const {
  if (AffichageCourant() == nullptr) return false;
  cle = CleAffichageCourant();
  return true;
}

std::uint8_t TApplicationClientServeurGraphiqueZOK::TypeGroupeDeTravail(std::uint8_t type, const std::string& onglet,
                                                                         const std::string& affichage) const {
  // The namespace prefix is required: inside this method the bare name finds the method itself and
  // not the free function.
  return brevanor::TypeGroupeDeTravail(*ContexteConditions, type, onglet, affichage);
}

std::string TApplicationClientServeurGraphiqueZOK::CleGroupeDeTravail(const std::string& cle, const std::string& onglet,
                                                                      const std::string& affichage) const {
  return brevanor::CleGroupeDeTravail(*ContexteConditions, cle, onglet, affichage);
}

std::uint8_t TApplicationClientServeurGraphiqueZOK::TypeDeLAffichageCourant() const {
  return Groupes ? Groupes->TypeDeLAffichageCourant() : 0;
}

// False as long as the groups do not exist, as for the tab and display tests that follow.
bool TApplicationClientServeurGraphiqueZOK::EstGroupeDeTravailCourant(const std::string& groupe) const {
  return Groupes && Groupes->EstGroupeDeTravailCourant(groupe);
}

bool TApplicationClientServeurGraphiqueZOK::EstOngletCourant(const std::string& groupe, const std::string& onglet) const {
  return Groupes && Groupes->EstOngletCourant(groupe, onglet);
}

bool TApplicationClientServeurGraphiqueZOK::EstAffichageCourant(const std::string& groupe, const std::string& onglet,
                                                                const std::string& affichage) const {
  return Groupes && Groupes->EstAffichageCourant(groupe, onglet, affichage);
}

void TApplicationClientServeurGraphiqueZOK::ActualiserAffichageCourant(std::uint8_t option) {
  if (TFormAffichageZOK* fiche = FicheAffichageCourante()) fiche->Actualiser(option);
}

void TApplicationClientServeurGraphiqueZOK::ReplacerAffichageCourant() {
  if (Groupes) Groupes->Disposer();
}

void TApplicationClientServeurGraphiqueZOK::ReactiverAffichageCourant() {
  // The key is that of the display already current, hence the forced activation; whether it
  // succeeded is not passed on.
  if (TAffichageApp* a = AffichageCourant()) (void)ActiverAffichageParCle(a->NomComplet(), true);
}

bool TApplicationClientServeurGraphiqueZOK::ActiverAffichage(const std::string& groupe, const std::string& onglet,
                                                             bool forcer, const std::string& affichage) {
  return Groupes && Groupes->ActiverAffichage(groupe, onglet, forcer, affichage);
}

// An empty key stands for the default display. The key is split into group, tab and display, and
// the result is false when the groups do not exist.
bool TApplicationClientServeurGraphiqueZOK::ActiverAffichageParCle(const std::string& cle, bool forcer) {
  const TCleAffichage parties = DecouperCleAffichage(cle.empty() ? CleAffichageParDefaut() : cle);
  return ActiverAffichage(parties.Groupe, parties.Onglet, forcer, parties.Affichage);
}

bool TApplicationClientServeurGraphiqueZOK::AffichageDisponibleParCle(const std::string& cle) const {
  // Resolves an empty key exactly as ActiverAffichageParCle does, so that both speak of the same
  // display; nothing is activated here.
  const TCleAffichage parties = DecouperCleAffichage(cle.empty() ? CleAffichageParDefaut() : cle);
  return Groupes && Groupes->EstDisponible(parties.Groupe, parties.Onglet, parties.Affichage);
}

// Null without groups, without a current display, or when the display is not a TAffichageApp.
TAffichageApp* TApplicationClientServeurGraphiqueZOK::AffichageCourant() const {
  return Groupes ? dynamic_cast<TAffichageApp*>(Groupes->AffichageCourant()) : nullptr;
}

TFormAffichageZOK* TApplicationClientServeurGraphiqueZOK::FicheAffichageCourante() const {
  return Groupes ? Groupes->FicheAffichageCourante() : nullptr;
}

// The live display comes first; failing that, the key remembered in the user's preferences for the
// current base, after filtering. The result may be empty, which ActiverAffichageParCle takes as
// the default display.
std::string TApplicationClientServeurGraphiqueZOK::CleAffichageCourant() const {
  if (TAffichageApp* a = AffichageCourant()) return a->NomComplet();
  std::string cle;
  // With no settings record, or one of another class, the key simply stays empty.
  if (auto* p = dynamic_cast<TParametresUtilisateurPreferences*>(ParametresUtilisateur()))
    cle = p->Preferences(NumeroBaseCourante()).CleAffichage;
  FiltrerCleAffichageMemorisee(cle);
  return cle;
}

void TApplicationClientServeurGraphiqueZOK::ModifierParametre(int page, const std::string& groupe,
                                                              const std::string& onglet) {
  (void)page;  // the parameters window opens on the tab's own page
  // An empty tab name is turned into "no tab given", which is not the same request as a tab whose
  // name is empty.
  if (Parametres)
    Parametres->AfficherParametres(false, groupe, onglet.empty() ? std::nullopt : std::optional<std::string>(onglet));
}

// The parent's options are read first. A damaged group section does not stop the start: exceptions
// are swallowed, and a missing section leaves the groups as they were made.
void TApplicationClientServeurGraphiqueZOK::LireParametresXML(const platform::TElementXml& racine,
                                                              const TVersionLogiciel& version,
                                                              TOptionsConfiguration& options) {
  TApplicationClientServeurGraphique::LireParametresXML(racine, version, options);
  if (!Groupes) return;
  try {
    for (const platform::TElementXml& enfant : racine.Enfants())
      if (enfant.Nom() == "GROUPESDETRAVAIL") {
        // The returned error is held so that it gets freed, but its content is ignored; the break
        // below means that only the first such element counts.
        TPossede<TErreurStatut> erreur(brevanor::LireParametresXML(*Groupes, enfant));
        break;
      }
  } catch (const std::exception&) {
    // The work groups keep the colours read so far.
  }
}

// Unlike reading, writing reports its failure: the returned error becomes an exception, so a
// partly written section is not taken for a complete one. Without groups the section is left out.
void TApplicationClientServeurGraphiqueZOK::EcrireParametresXML(platform::TElementXml& racine) {
  TApplicationClientServeurGraphique::EcrireParametresXML(racine);
  if (!Groupes) return;
  platform::TElementXml noeud = racine.AjouterEnfant("GROUPESDETRAVAIL");
  TPossede<TErreurStatut> erreur(brevanor::EcrireParametresXML(*Groupes, noeud));
  // The exception copies the message before unwinding frees the error object.
  if (erreur) throw std::runtime_error(erreur->Message());
}

TJeuxCouleurs TApplicationClientServeurGraphiqueZOK::JeuxCouleursParDefaut() const {
  return Groupes ? Groupes->JeuxCouleursFenetre : TApplicationClientServeurGraphique::JeuxCouleursParDefaut();
}

// Refuses to start on a screen that is too small, once the parent's first level is done. Without a
// kit context or a monitor there is nothing to measure and the check is passed over.
void TApplicationClientGraphiqueZOK::Initialiser() {
  TApplicationClientServeurGraphiqueZOK::Initialiser();
  if (ProfondeurInitialisation() != 1) return;
  const std::vector<TMoniteur> moniteurs = ContexteKit() != nullptr ? ContexteKit()->MoniteursEcran() : std::vector<TMoniteur>{};
  if (moniteurs.empty()) return;  // no screen to measure
  // Only the first monitor of the list is measured, and both its width and its height must reach
  // the minimum; being exactly at the minimum is enough.
  const int largeur = moniteurs.front().Zone.Largeur();
  const int hauteur = moniteurs.front().Zone.Hauteur();
  if (largeur >= LargeurMinimale && hauteur >= HauteurMinimale) return;
  AfficherInformation(NomApplication(),
                      Formater(TexteCle("ZOK32ResolutionTropFaible"),
                               {largeur, hauteur, TexteVersion(true, false, 1, this), LargeurMinimale, HauteurMinimale}));
  throw EEchecDemarrage("Résolution trop faible");
}

const TClasse& TApplicationClientGraphiqueZOK::ClasseDefinitionImpression() const {
  return TDefinitionImpressionClientZOK::ClasseStatique();
}

// The group part is worked out from the tab and display, so it need not be "ZOK". If it comes out
// as G, the key is "G.MAT.LISTE" normally and "G.CLA.ZOK" in consultation.
std::string TApplicationClientGraphiqueZOK::CleAffichageParDefaut() const {
  const bool consultation = EnConsultation();
  const std::string onglet = consultation ? "CLA" : "MAT";
  const std::string affichage = consultation ? "ZOK" : "LISTE";
  return CleGroupeDeTravail("ZOK", onglet, affichage) + "." + onglet + "." + affichage;
}

// A remembered key on the REPAR tab is emptied, so "G.REPAR.X" becomes "" and the caller falls
// back on the default display; other keys pass unchanged.
void TApplicationClientGraphiqueZOK::FiltrerCleAffichageMemorisee(std::string& cle) const {
  if (DecouperCleAffichage(cle).Onglet == "REPAR") cle.clear();
}

void TApplicationClientGraphiqueZOK::DemarrerInfosDynamiques(const std::string& produit, const std::string& categorie) {
  // Only with the news feed on in the configuration, its debug option at 1 and the base not
  // open in consultation.
  if (!Options().ModeInfosDynamiques || OptionsDebug.Valeur(OptionDebugInfosDynamiques) != 1 || EnConsultation()) return;
  Shell().InfosDynamiques->Demarrer(produit, categorie);
  // Lets Terminer stop the feed only if it was started here.
  InfosDemarrees = true;
}

// With no category, the messages are shown without a check for news, without a user key and
// without touching the markers. With categories, the window opens only if there is news for this
// user.
void TApplicationClientGraphiqueZOK::AfficherInfosDynamiques(const TCategoriesInfos& categories, bool forcer) {
  IInfosDynamiques& infos = *Shell().InfosDynamiques;
  // This test comes before forcer is used, so forcing does not open a window when there is nothing
  // new.
  if (!categories.empty() && !infos.NouveautesPour(categories, CleUtilisateurInfos)) return;
  const std::unique_ptr<TFicheSkinneeBrowser> fenetre(TFicheSkinneeBrowser::Creer(nullptr, SkinPrincipale()));
  if (categories.empty()) {
    infos.AfficherMessages(*fenetre, categories, TypeUtilisateurInfos, forcer, {});
    return;
  }
  infos.AfficherMessages(*fenetre, categories, TypeUtilisateurInfos, forcer, CleUtilisateurInfos);
  // Markers are stored after the display, so an exception while showing leaves the messages
  // counted as new.
  infos.MemoriserMarqueurs(categories, CleUtilisateurInfos);
}

// The feed is stopped at the last level, before the parent's teardown; clearing the flag first
// keeps a repeated call from stopping it again.
void TApplicationClientGraphiqueZOK::Terminer() {
  if (ProfondeurInitialisation() <= 1 && InfosDemarrees) {
    InfosDemarrees = false;
    Shell().InfosDynamiques->Arreter();
  }
  TApplicationClientServeurGraphiqueZOK::Terminer();
}

// The helpers are installed when the first base is made and kept for the later ones. They must be
// in place before the base object is created at the end.
TNetBase* TApplicationVedaderirZOK::CreerBase(std::int32_t numero) {
  // The base object's questions are the windows of this edition, its ".CFG" the user
  // settings record (a test's stay).
  if (Dialogues() == nullptr) DefinirDialoguesBase(std::make_unique<TDialoguesBaseZOK>());
  if (ParametresUtilisateur() == nullptr) DefinirParametresUtilisateur(std::make_unique<TParametresUtilisateurPreferences>());
  if (FenetresRoutines() == nullptr) DefinirFenetresRoutines(std::make_unique<TFenetresRoutinesZOK>());
  // The engine of a base read, taken down when it closes (a test's hooks stay).
  if (CrochetsMoteur() == nullptr) DefinirCrochetsMoteur(std::make_unique<TCrochetsMoteurApplication>());
  return Creer<TWinNetBaseVedaderir>(&Contexte(), numero);
}

// Repeats the two cleanups of the last Terminer for a start that threw or an application never
// terminated. Both rely on counters and flags, so running them again after Terminer is harmless.
TApplicationVedaderirZOK::~TApplicationVedaderirZOK() {
  LibererFiches();
  RendreCrochets();
}

std::string TApplicationVedaderirZOK::NomProduit() const { return CodeProduit() + " " + TexteRessource(RS_Vedaderir); }

// Names the program for the single-instance check: editions whose version text or country code
// differs do not share a name.
std::string TApplicationVedaderirZOK::NomInstance() const { return TexteVersion(true, true, 1, this) + CodePays(); }

// The order of the numbered steps matters: the message hooks come first because later steps
// already show messages and waiting windows, and the forms exist before the login and the main
// window. Each lasting step leaves a flag or count behind, so that Terminer or the destructor
// undoes just what was done, even after an exception.
void TApplicationVedaderirZOK::Initialiser() {
  if (ProfondeurInitialisation() > 0) {  // nested: only counted
    TApplicationClientGraphiqueZOK::Initialiser();
    return;
  }
  // 1. The product's message and waiting procedures; a hook someone set stays.
  if (!CrochetsPris) {
    // Without this guard, a second start before RendreCrochets would save the product's own hooks
    // as the previous ones, and the real ones would be lost.
    CrochetsPris = true;
    CrochetsPrecedents = GarderCrochetsDuKit();
    // The kit's default procedure counts as no hook at all, so it is replaced just as a null one
    // is.
    if (CrochetAfficherMessage == nullptr || CrochetAfficherMessage == &ProcedureMessageParDefaut)
      CrochetAfficherMessage = &AfficherMessageSkin;
    InstallerPatienceSkin();
    InstallerPatiencesTravauxSkin();
    // The data layers' questions and notices go through the kit's message entry.
    TDialoguesDonnees& donnees = DialoguesDonnees(Contexte());
    if (!donnees.AfficherMessage) {
      // Records that the entry was empty and filled here, so RendreCrochets does not clear a
      // function that someone else installed.
      MessagesDonneesPris = true;
      donnees.AfficherMessage = [](const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                                   const std::string& titre) {
        return AfficherMessage(true, texte, titre, genre, boutons);
      };
    }
  }
  if (ContexteKit() != nullptr) ContexteKit()->TitreApplicationMessage = NomApplication();
  // 2. The registry root and the number of recent bases.
  TVersionLogiciel version;
  GetVersion(version);
  InitialiserRegistre(version, 10);
  // 3. The layers.
  TApplicationClientGraphiqueZOK::Initialiser();
  // 4. The display preferences.
  zokAppeler(Shell().ReinitialiserPreferencesAffichage);
  // 5. The program's icon.
  if (QApplication::instance() != nullptr && RessourcePresente("IconeZOK", TGenreRessource::Image))
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(*ImageParNom("IconeZOK"))));
  // Hints stay until the mouse moves.
  if (GestionnaireHints() != nullptr) GestionnaireHints()->DefinirPauseCacher(std::numeric_limits<int>::max());
  // 6. One instance at a time.
  if (VerifierInstanceUnique(QString::fromStdString(NomInstance()))) throw EEchecDemarrage("Deuxième ZOK");
  // Set only after the check has passed: a second instance, which throws just above, must not
  // release the hold of the first.
  InstanceTenue = true;
  // 7. The update check: an update being installed ends the program here.
  if (Shell().MiseAJour->VerifierMiseAJour(true, CodeCourtProduit(), CodePays(), version.Majeure, version.Mineure,
                                           version.Release, version.Build)) {
    // Leaves without an exception: the framework is asked to end, and no form, login or main
    // window follows. Terminer still has the earlier steps to undo.
    if (Cadre() != nullptr) Cadre()->DemanderTerminaison();
    return;
  }
  // 8. The program's folder.
  EcrireValeurSession("Chemin Executable", platform::RepertoireExecutable());
  // 9. The application's user base, made by the users' subsystem when its module runs.
  if (TFabriqueConnexion fabrique = FabriqueConnexion(); fabrique != nullptr) Shell().Connexion = fabrique(*this);
  // Done after the connection may have been replaced, so the user base belongs to the same object
  // that performs the login below.
  Shell().Connexion->CreerBaseUtilisateur();
  // 10. The resident forms, under the waiting window.
  ExecuterAvecPatienceParam(QString::fromStdString(TexteCle("WinConstChargementEnCours")),
                            [this] { CreerFiches(); });
  // 11. The login.
  if (!Shell().Connexion->Connecter()) {
    AfficherInformation(NomApplication(), TexteCle("WinConst/PasDeConnection"));
    zokAppeler(Shell().MasquerFenetrePrincipale);
    // The framework must not show the main window after a refused login; a framework other than
    // the Qt one gives null and is left alone.
    if (TCadreQt* cadre = CadreQt()) cadre->MontrerPrincipale = false;
    throw EEchecDemarrage("Pas de connexion");
  }
  // 12. The news feed.
  DemarrerInfosDynamiques("VEDADERIR", "VEDADERIR");
  // 13. The main window.
  if (Cadre() != nullptr) Cadre()->MontrerFichePrincipale();
  // 14. The tables of the current base keep their positions around the messages handled
  // during long work.
  CrochetAvantTraiterMessages = [this] {
    // Number and base are read at each call, as the current base may change between two long jobs.
    zokNumeroGarde = Contexte().NumeroBaseCourante();
    zokBaseGardee = Contexte().BaseCourante();
    if (zokBaseGardee != nullptr) EmpilerPositionsBase(zokBaseGardee);
  };
  CrochetApresTraiterMessages = [this] {
    // Taking the pointer and clearing it in one step means a call without a matching earlier one
    // gives nothing back.
    TNetBase* base = std::exchange(zokBaseGardee, nullptr);
    // The base open before, when it is still there (none before: nothing to give back).
    if (base != nullptr && Contexte().BaseExistante(zokNumeroGarde) == base) DepilerPositionsBase(base);
  };
  // 15. The parameter groups to the menu form; 16. the base named on the command line.
  zokAppeler(Shell().DonnerGroupesParametresAuMenu);
  zokAppeler(Shell().OuvrirBaseLigneDeCommande);
}

std::unique_ptr<IMinuterie> CreerMinuterieKitZOK() { return std::make_unique<TMinuterieKitZOK>(); }

// Globale is made before the tasks, whose archive callback reaches it, and an existing Globale or
// task set is kept. The declared forms follow in list order.
void TApplicationVedaderirZOK::CreerFiches() {
  if (Globale == nullptr) {
    Globale = std::make_unique<TFicheGlobale>(&Contexte());
    Globale->JeuxCouleursSkin = [this](int indice, TJeuxCouleurs& jeu) { return JeuxCouleurs(indice, jeu); };
  }
  if (TachesAutomatiques() == nullptr) {
    TEnvironnementTaches environnement;
    // The tasks are given the clock of PeriodeBase, so both go by the same time.
    environnement.Horloge = PeriodeBase().GetHorloge();
    environnement.FabriqueMinuterie = [] { return CreerMinuterieKitZOK(); };
    InstallerTachesApplication(*this, std::move(environnement), [this](const std::string& dossier) {
      if (Globale != nullptr) Globale->AjouterUnDossierDArchivage(dossier);
    });
  }
  for (const TCreateurFiche& createur : Shell().CreateursFiches) {
    zokAppeler(createur.Creer);
    // Counted after each creation: if the third of five forms throws, the count is 2 and
    // LibererFiches frees the second, then the first.
    ++FichesCreees;
  }
  if (Shell().InactiviteFenetrePrincipale) DefinirGestionnaireInactiviteChaine(Shell().InactiviteFenetrePrincipale);
}

// Undoes CreerFiches and can be called again without effect on the forms, as the count returns to
// 0.
void TApplicationVedaderirZOK::LibererFiches() {
  auto& createurs = Shell().CreateursFiches;
  // Frees in reverse order of creation, so a form goes before those made earlier. With 3 made out
  // of 5 declared, the indices are 2, 1, 0; with none made the loop starts at -1 and does not run.
  // The minimum keeps the index inside a list that has become shorter.
  for (int i = std::min<int>(FichesCreees, static_cast<int>(createurs.size())) - 1; i >= 0; --i)
    zokAppeler(createurs[static_cast<std::size_t>(i)].Liberer);
  FichesCreees = 0;
  // The tasks go before Globale because their archive callback uses it.
  RetirerTachesApplication(*this);
  Globale.reset();
  DefinirGestionnaireInactiviteChaine({});
}

// The instance hold is given back on its own flag, independently of the hooks. The hooks must be
// restored before the application is gone, since the ones around message handling hold its
// address.
void TApplicationVedaderirZOK::RendreCrochets() {
  if (InstanceTenue) {
    InstanceTenue = false;
    LibererInstanceUnique();
  }
  if (!CrochetsPris) return;
  CrochetsPris = false;
  // Empties the stored function and calls the old one in the same statement, which puts back every
  // hook of the saved list.
  std::exchange(CrochetsPrecedents, nullptr)();
  // Null is the right value to return to, because the entry was filled only when it was empty.
  if (std::exchange(MessagesDonneesPris, false)) DialoguesDonnees(Contexte()).AfficherMessage = nullptr;
  zokBaseGardee = nullptr;
}

void TApplicationVedaderirZOK::Terminer() {
  // Read before the parent's call, which changes the depth.
  const bool derniere = ProfondeurInitialisation() <= 1;
  if (derniere) LibererFiches();
  TApplicationClientGraphiqueZOK::Terminer();
  // Hooks are restored last, so messages shown during the parent's teardown still use the
  // product's windows; the forms went first, while the groups and services they may use still
  // existed.
  if (derniere) RendreCrochets();
}

// Registers how the program's application object is made. The menu form is declared on the new
// object before it is handed over, hence before Initialiser creates the declared forms.
void DefinirClasseApplicationDuProgramme() {
  DefinirClasseApplication([] {
    auto* application = Creer<TApplicationVedaderirZOK>();
    // The resident forms, made in this order at start-up.
    DeclarerFicheMenus(application->Shell());
    return application;
  });
}

}  // namespace brevanor
