/*
 * Gives the client-server application its graphical side: skins, cached images, registered
 * windows, messages and the options file. Initialiser fills these on the outermost call and
 * installs the application and its durations in the kit context; Terminer and the destructor
 * release them, windows before skins because windows are handed raw skin pointers. Images are
 * looked up by a key of class and name, first in the cache, then among the registered treatments,
 * then through the loader. Options go from the XML file to OptionsLues and back, and applying the
 * colour accessibility option drops the cached images that depend on it.
 */
#include "app/windows/ApplicationGraphique.h"

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/application/InstanceApplication.h"
#include "app/application/VersionProgramme.h"
#include "app/windows/CadreQt.h"
#include "app/windows/DureesKitApplication.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "kernel/Verifiables.h"
#include "netbase/ControleBase.h"
#include "platform/FichiersPartages.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/Hints.h"
#include "ui/kit/windows/FichePatience.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TApplicationClientServeurGraphique, TApplicationClientServeur)

std::string TexteCle(std::string_view cle) {
  return TraduireOuCle(cle);
}

namespace {

constexpr std::string_view graphiqueErreurLecture = "WinApplicationZOKErreurLectureParametres";
constexpr std::string_view graphiqueErreurEcriture = "WinApplicationZOKErreurEcritureParametres";

}  // namespace

// Finds the first line that begins exactly with two spaces and the Titre assignment, then decodes
// its quoted value, where a character code may stand between two quoted segments. The value
// 'Caf'#233' cr'#232'me' gives Café crème: the quoted segments are copied, and 233 and 232 become
// é and è. Anything malformed gives an empty title, not a partial one.
std::string LireTitreDeFiche(std::string_view texte) {
  constexpr std::string_view debut = "  Titre = '";
  std::size_t p = 0;
  for (;;) {
    if (texte.substr(p, debut.size()) == debut) break;
    const std::size_t fin = texte.find('\n', p);
    if (fin == std::string_view::npos) return {};
    p = fin + 1;
  }
  p += debut.size();
  std::string titre;
  while (p < texte.size()) {
    const char c = texte[p++];
    if (c != '\'') {
      if (c == '\n' || c == '\r') return {};  // the quoted segment never ends
      titre += c;
      continue;
    }
    if (p >= texte.size() || texte[p] == '\r' || texte[p] == '\n') return titre;
    if (texte[p] != '#') return {};
    // Character codes, each up to the next quote, which opens the next segment.
    ++p;
    unsigned long code = 0;
    std::size_t chiffres = 0;
    while (p < texte.size() && texte[p] != '\'') {
      // Seven digits are enough for the highest code point, 1,114,111, and keep the sum under ten
      // million, far from overflow; an eighth digit is refused.
      if (texte[p] < '0' || texte[p] > '9' || chiffres >= 7) return {};
      code = code * 10 + static_cast<unsigned long>(texte[p] - '0');
      ++chiffres;
      ++p;
    }
    if (p >= texte.size() || chiffres == 0 || code > 0x10FFFF) return {};
    titre += platform::DepuisUtf32(std::u32string(1, static_cast<char32_t>(code)));
    ++p;  // the quote of the next segment
  }
  return {};
}

TApplicationClientServeurGraphique::TApplicationClientServeurGraphique(std::unique_ptr<IMinuterie> minuterie,
                                                                       THorloge horloge)
    : TApplicationClientServeur(std::move(minuterie), std::move(horloge)), ChargeurImages(&ChargerImageRessource) {
  // A context is created, and owned here, only when none exists yet; otherwise the existing one is
  // shared.
  if (ContexteKit() == nullptr) ContexteKitPropre = std::make_unique<TContexteKit>();
  if (QApplication::instance() != nullptr) DefinirCadre(std::make_unique<TCadreQt>());
}

TApplicationClientServeurGraphique::~TApplicationClientServeurGraphique() {
  LibererGraphismes();
  if (TCadreQt* cadre = CadreQt()) cadre->Liberer();  // the forms go before the kit context
  // The durations are withdrawn only if they are still the ones installed here, so that another
  // owner's stay in place.
  if (Durees && ContexteKit() != nullptr && ContexteKit()->Durees == Durees.get()) InstallerDureesKit(nullptr);
  if (ApplicationDuKit && ContexteKit() != nullptr) InstallerApplicationKit(nullptr);
}

QWidget* TApplicationClientServeurGraphique::FenetrePrincipale() const {
  const TCadreQt* cadre = CadreQt();
  return cadre != nullptr ? cadre->FichePrincipale() : nullptr;
}

bool TApplicationClientServeurGraphique::FenetrePrincipaleActive() const {
  QWidget* principale = FenetrePrincipale();
  return principale != nullptr && QApplication::activeWindow() == principale;
}

QWidget* FenetrePrincipaleApplication() { return ApplicationGraphique().FenetrePrincipale(); }

TInterfaceurPrincipal* InterfaceurPrincipalApplication() { return InterfaceurPrincipal(); }

TCadreQt* TApplicationClientServeurGraphique::CadreQt() const { return dynamic_cast<TCadreQt*>(Cadre()); }

void TApplicationClientServeurGraphique::Initialiser() {
  TApplicationClientServeur::Initialiser();
  // Nested calls stop here: the depth is read after the base call, and Terminer reads it before
  // its own, so only the outermost pair builds and frees the graphics.
  if (ProfondeurInitialisation() != 1) return;
  Skins.clear();
  Hints = std::make_unique<THintManager>();
  Images.clear();
  Traitements.clear();
  ChargerImages();
  DeclarerTraitementsImages();
  // Read before the skins are built, so a colour accessibility mode found in the file is already
  // set by then. The images are loaded earlier, and AppliquerAccessibilite purges those the mode
  // concerns.
  LireConfiguration();
  // The skins: the kit's built-in skin pictures, 0 in the default colours, 1 in the product's.
  const TJeuxCouleurs defaut = JeuCouleursPredefini(0);
  ConstruireSkin(0, defaut, defaut);
  ConstruireSkin(1, JeuxCouleursParDefaut(), defaut);
  ConfigurerHintsApplication(*Hints);
  TVersionLogiciel version;
  GetVersion(version);
  EcrireValeurSession("Version executable", TexteVersionNumerique(version));
  TSingletonVerifiables::SetOptions(OV_Globale, TSingletonVerifiables::Options(OV_Globale) & ~1u);
  InstallerApplicationKit(this);
  ApplicationDuKit = true;
  Durees = std::make_unique<TDureesKitApplication>(Contexte());
  InstallerDureesKit(Durees.get());
}

// The list grows to the index asked, so skins need not be built in order. The new skin takes its
// place only once it is complete, and an exception on the way leaves the former one there.
void TApplicationClientServeurGraphique::ConstruireSkin(int indice, const TJeuxCouleurs& premier,
                                                        const TJeuxCouleurs& second) {
  if (static_cast<int>(Skins.size()) <= indice) Skins.resize(static_cast<std::size_t>(indice) + 1);
  auto skin = std::make_unique<TBVbsSkinData>();
  skin->ChargerSkin();
  PreparerSkin(skin.get(), indice);
  skin->SetSkinJeuxCouleurs(second);
  // The first set goes over the second, so it is the last applied. Skin 0 gets the same set for
  // both: the names match and it is applied once.
  if (premier.Nom != second.Nom) skin->SetSkinJeuxCouleurs(premier);
  Skins[static_cast<std::size_t>(indice)] = std::move(skin);
}

void TApplicationClientServeurGraphique::LibererFichesInscrites() {
  // The list is emptied before the loop, so a window that unregisters itself while being deleted
  // does not alter the list being walked.
  auto fiches = std::move(FichesOuvertes);
  FichesOuvertes.clear();
  for (auto& [fenetre, variable] : fiches) {
    // The variable is cleared only if it still points to this window, as it may hold another by
    // now. For a window already gone the delete below receives null and does nothing.
    if (variable != nullptr && *variable == fenetre.data()) *variable = nullptr;
    delete fenetre.data();
  }
}

void TApplicationClientServeurGraphique::LibererGraphismes() {
  // The open windows first: each is freed and its variable emptied.
  LibererFichesInscrites();
  Skins.clear();
  Hints.reset();
  Images.clear();
  Traitements.clear();
}

void TApplicationClientServeurGraphique::Terminer() {
  if (ProfondeurInitialisation() <= 1) {
    LibererGraphismes();
    if (ApplicationDuKit && ContexteKit() != nullptr) InstallerApplicationKit(nullptr);
    ApplicationDuKit = false;
  }
  TApplicationClientServeur::Terminer();
}

void TApplicationClientServeurGraphique::AfficherInformation(const std::string& titre, const std::string& texte) {
  (void)AfficherMessage(false, texte, titre, 3, MDBOk);  // information
}

// An installed handler takes the error before any window is made. Without a QApplication no widget
// can be created, so the base class reports it.
void TApplicationClientServeurGraphique::AfficherErreur(const std::string& titre, const std::string& texte) {
  if (GestionnaireErreur) {
    GestionnaireErreur(titre, texte);
    return;
  }
  if (QApplication::instance() == nullptr) {
    TApplicationClientServeur::AfficherErreur(titre, texte);
    return;
  }
  std::unique_ptr<TFichePatience> fiche(CreerFenetreArrondie<TFichePatience>(nullptr));
  fiche->AppliquerSkin(SkinMessages());
  fiche->SetCaption(QString::fromStdString(NomApplication() + " - " + titre));
  fiche->SetMessage(QString::fromStdString(texte + "\n"));
  fiche->show();
  fiche->Terminer();  // until the user closes it
  fiche->hide();
}

std::string TApplicationClientServeurGraphique::TitreFiche(const std::string& nomFiche) {
  if (!SourceTextesFiches) return {};
  try {
    const std::optional<std::string> texte = SourceTextesFiches(nomFiche);
    return texte ? LireTitreDeFiche(*texte) : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

QWidget* TApplicationClientServeurGraphique::CreerFiche(const std::string& classe) {
  if (TCadreQt* cadre = CadreQt()) return cadre->CreerFiche(classe);
  return ConstruireFiche(classe);
}

QWidget* TApplicationClientServeurGraphique::CreerFiche(const std::string& classe, QWidget** variable, int skin) {
  QWidget* fiche = CreerFiche(classe);
  if (variable != nullptr) *variable = fiche;
  AppliquerSkin(fiche, skin);
  return fiche;
}

int TApplicationClientServeurGraphique::NumeroBaseCourante() const { return Contexte().NumeroBaseCourante(); }

bool TApplicationClientServeurGraphique::BaseChargee() const { return BaseChargee(Contexte().NumeroBaseCourante()); }

void TApplicationClientServeurGraphique::AppliquerSkin(QWidget* fenetre, int indice) {
  // Windows that do not implement ISkinnable are left alone. An index without a skin passes null
  // to the window.
  if (auto* s = dynamic_cast<ISkinnable*>(fenetre)) s->SetBVSkinData(DonneesSkin(indice));
}

TBVbsSkinData* TApplicationClientServeurGraphique::DonneesSkin(int indice) const {
  // Only the low seven bits count: 0x81 gives skin 1, and -1 gives 127, which is past the two
  // skins Initialiser builds and returns null.
  const auto i = static_cast<std::size_t>(indice & 0x7F);
  return i < Skins.size() ? Skins[i].get() : nullptr;
}

bool TApplicationClientServeurGraphique::JeuxCouleurs(int indice, TJeuxCouleurs& jeu) const {
  const TBVbsSkinData* skin = DonneesSkin(indice);
  if (skin == nullptr) return false;
  jeu = skin->SkinJeuxCouleurs();
  return true;
}

const QImage* TApplicationClientServeurGraphique::ImageDeSkin(const std::string& nom, int indice) const {
  const TBVbsSkinData* skin = DonneesSkin(indice);
  return skin != nullptr ? skin->Image(nom) : nullptr;
}

// The result is cached whatever it is, so an image that came back empty is not asked for again.
// The pointer stays valid while the list grows, because each image is allocated on its own, but
// not once PurgerImages or LibererGraphismes removes it; CopieImageParNom gives one that outlives
// both.
const QImage* TApplicationClientServeurGraphique::ImageParNom(const std::string& nom, TClasseGraphique classe) {
  const std::string cle = Formater("%s-#%s", {NomClasseGraphique(classe), nom});
  for (const auto& [c, image] : Images)
    if (c == cle) return image.get();
  QImage image;
  bool faite = false;
  for (const auto& [c, traitement] : Traitements)
    if (c == cle) {
      image = traitement->Creer();
      faite = true;
      break;
    }
  if (!faite) image = ChargeurImages(classe, nom);
  Images.emplace_back(cle, std::make_unique<QImage>(std::move(image)));
  return Images.back().second.get();
}

std::unique_ptr<QImage> TApplicationClientServeurGraphique::CopieImageParNom(const std::string& nom,
                                                                             TClasseGraphique classe) {
  return std::make_unique<QImage>(ImageParNom(nom, classe)->copy());
}

// Registering a key again replaces its treatment. An image already cached under that key keeps
// being served, so the new treatment counts only from the next time the image is built.
void TApplicationClientServeurGraphique::AjouterTraitementImage(const std::string& cle,
                                                               std::unique_ptr<TTraitementImage> traitement) {
  for (auto& [c, t] : Traitements)
    if (c == cle) {
      t = std::move(traitement);
      return;
    }
  Traitements.emplace_back(cle, std::move(traitement));
}

// Pointers handed out earlier for the removed images become invalid; the next ImageParNom builds
// them again.
void TApplicationClientServeurGraphique::PurgerImages() {
  std::erase_if(Images, [](const auto& entree) { return AVarianteDaltonien(entree.first); });
}

bool TApplicationClientServeurGraphique::InscrireFiche(QWidget* fenetre, QWidget** variable) {
  if (fenetre == nullptr) return false;
  for (const auto& [f, v] : FichesOuvertes)
    if (f == fenetre) return false;
  FichesOuvertes.emplace_back(fenetre, variable);
  return true;
}

bool TApplicationClientServeurGraphique::DesinscrireFiche(QWidget* fenetre) {
  const auto avant = FichesOuvertes.size();
  // Entries whose window was destroyed elsewhere are swept out at the same time.
  std::erase_if(FichesOuvertes, [fenetre](const auto& entree) { return entree.first == fenetre || entree.first.isNull(); });
  return FichesOuvertes.size() != avant && fenetre != nullptr;
}

std::string TApplicationClientServeurGraphique::CheminConfiguration() const {
  return RepertoireDonneesUtilisateur() + NomFichierConfiguration();
}

void TApplicationClientServeurGraphique::LireConfiguration() {
  try {
    const std::string chemin = CheminConfiguration();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(chemin, ec)) return;
    const std::uintmax_t taille = std::filesystem::file_size(chemin, ec);
    // Tested before reading, so an oversized file reaches neither memory nor the XML parser.
    if (ec || taille > TailleMaxConfiguration)
      throw std::runtime_error(Formater("Fichier de paramètres trop grand : %s", {chemin}));
    std::ifstream f(chemin, std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    platform::TDocumentXml document;
    const TVersionLogiciel lue = ChargerDocumentConfiguration(texte, document);
    const platform::TElementXml racine = document.Racine();
    // Reading fills a copy. If it throws midway, the options read until then are still taken over,
    // and the rest keep their former values.
    TOptionsConfiguration options = OptionsLues;
    try {
      LireParametresXML(racine, lue, options);
    } catch (const std::exception&) {
      // An option that cannot be read keeps its value.
    }
    OptionsLues = options;
    AppliquerAccessibilite();
  } catch (const std::exception& e) {
    AfficherInformation(NomApplication(),
                        Formater(TexteCle(graphiqueErreurLecture), {e.what()}));
  }
}

void TApplicationClientServeurGraphique::LireParametresXML(const platform::TElementXml& racine, const TVersionLogiciel&,
                                                           TOptionsConfiguration& options) {
  LireOptionsConfiguration(racine, options);
}

void TApplicationClientServeurGraphique::EcrireParametresXML(platform::TElementXml& racine) {
  EcrireOptionsConfiguration(racine, OptionsLues);
}

void TApplicationClientServeurGraphique::AppliquerAccessibilite() {
  // The mode is set before the purge, so that images requested afterwards are built for it.
  SetModeDaltonien(OptionsLues.AccessibiliteCouleur != 0);
  PurgerImages();
}

TJeuxCouleurs TApplicationClientServeurGraphique::JeuxCouleursParDefaut() const { return JeuCouleursPredefini(0); }

bool TApplicationClientServeurGraphique::EcrireConfiguration() {
  try {
    const std::string chemin = CheminConfiguration();
    platform::TDocumentXml document;
    platform::TElementXml racine = document.Racine("ROOT");
    TVersionLogiciel version;
    GetVersion(version);
    racine.SetAttribut("VERSION", TexteVersionNumerique(version));
    EcrireParametresXML(racine);
    // The document is complete in memory before the file is touched, and the replacement is given
    // a .bak path beside it. A failure is thrown below only to reach the shared handler, which
    // shows the message and returns false.
    const platform::TResultatRemplacement r = platform::RemplacerFichierSur(chemin, document.EnTexte(), chemin + ".bak");
    if (!r.Reussi())
      throw std::runtime_error(Formater("Écriture impossible de %s (erreur %d)", {chemin, r.Erreur}));
    return true;
  } catch (const std::exception& e) {
    AfficherInformation(NomApplication(),
                        Formater(TexteCle(graphiqueErreurEcriture), {e.what()}));
    return false;
  }
}

// Returns a reference, so an application of another class cannot be signalled by null and throws
// std::bad_cast instead.
TApplicationClientServeurGraphique& ApplicationGraphique() {
  auto* a = dynamic_cast<TApplicationClientServeurGraphique*>(&ApplicationCourante());
  if (a == nullptr) throw std::bad_cast();
  return *a;
}

}  // namespace brevanor
