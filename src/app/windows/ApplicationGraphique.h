#pragma once
// The graphical layer of the application object: the skins, the hint manager, the picture
// cache, the registry of open windows, the XML configuration of the user's data folder and
// the session value "Version executable"; it is the application the window kit asks
// (IApplicationKit).
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/ConfigurationApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/models/Couleurs.h"

namespace platform {
class TElementXml;
}

namespace brevanor {

class TBVbsSkinData;
class THintManager;
class TContexteKit;
class IDureesKit;
class TCadreQt;

// The translation of a text key; the key itself when the translation list has none.
std::string TexteCle(std::string_view cle);

class TApplicationClientServeurGraphique : public TApplicationClientServeur, public IApplicationKit {
  BV_CLASSE(TApplicationClientServeurGraphique)

 public:
  // The largest configuration file read.
  static constexpr std::uintmax_t TailleMaxConfiguration = 1 << 20;

  // Makes the kit context when none runs (and owns it then), and the Qt framework when a
  // QApplication exists.
  explicit TApplicationClientServeurGraphique(std::unique_ptr<IMinuterie> minuterie = std::make_unique<TMinuterieManuelle>(),
                                              THorloge horloge = {});
  ~TApplicationClientServeurGraphique() override;

  // The parent's, then (at the first level) the skins, hints and picture lists, the product's
  // pictures, the configuration, the session value "Version executable", the first option
  // bit of the checked objects cleared; the application is then the kit's.
  void Initialiser() override;
  // At the last level the open windows closed and freed (their variables emptied), the
  // skins, the hint manager and the pictures freed; then the parent's.
  void Terminer() override;

  // Information with an OK button through the kit's message entry.
  void AfficherInformation(const std::string& titre, const std::string& texte) override;
  // The replaceable handler when set; else the kit's waiting window with the message skin,
  // the application's name and the title, until the user closes it.
  void AfficherErreur(const std::string& titre, const std::string& texte) override;
  std::function<void(const std::string& titre, const std::string& texte)> GestionnaireErreur;
  // The title of a form from its text (the line "  Titre = '...'"); empty when there is none.
  std::string TitreFiche(const std::string& nomFiche) override;
  // Where form texts come from (none until the form resources are built in).
  std::function<std::optional<std::string>(const std::string& nomFiche)> SourceTextesFiches;
  TBVbsSkinData* SkinMessages() const override { return DonneesSkin(1); }

  // What the kit asks of the application.
  QWidget* CreerFiche(const std::string& classe) override;
  int NumeroBaseCourante() const override;
  using TApplicationClientServeur::BaseChargee;
  bool BaseChargee() const override;
  bool ModeConsultation() const override { return EnConsultation(); }
  bool GrandesPolices() const override { return false; }
  TBVbsSkinData* SkinPrincipale() const override { return DonneesSkin(1); }

  // A form of the class, given the skin of that index, stored in the variable when given.
  QWidget* CreerFiche(const std::string& classe, QWidget** variable, int skin);
  void AppliquerSkin(QWidget* fenetre, int indice);
  // The skin of the index (its low 7 bits), nil beyond the list; the product's is 1.
  TBVbsSkinData* DonneesSkin(int indice) const;
  TBVbsSkinData* SkinProduit() const { return DonneesSkin(1); }
  bool JeuxCouleurs(int indice, TJeuxCouleurs& jeu) const;
  const QImage* ImageDeSkin(const std::string& nom, int indice) const;

  // The cached picture of that name and kind (the cache owns it): taken from the cache, else
  // made by the treatment of that key, else loaded; either way kept under "%s-#%s" of the
  // kind's class name and the name. CopieImageParNom gives the caller a copy of its own.
  const QImage* ImageParNom(const std::string& nom, TClasseGraphique classe = TClasseGraphique::Png);
  std::unique_ptr<QImage> CopieImageParNom(const std::string& nom, TClasseGraphique classe = TClasseGraphique::Png);
  void AjouterTraitementImage(const std::string& cle, std::unique_ptr<TTraitementImage> traitement);
  // Frees the cached pictures that a colour-blind variant makes obsolete.
  void PurgerImages();
  // Loads a picture (the kit's resources; tests give their own).
  std::function<QImage(TClasseGraphique, const std::string&)> ChargeurImages;

  // The registry of open windows: false for nil or a window already there; freed when the
  // application ends, its variable emptied.
  bool InscrireFiche(QWidget* fenetre, QWidget** variable);
  bool DesinscrireFiche(QWidget* fenetre);
  // Every registered window freed and its variable emptied; the registry left empty.
  void LibererFichesInscrites();
  int NombreFichesInscrites() const { return static_cast<int>(FichesOuvertes.size()); }

  // The configuration file in the user's data folder; written whole ("ROOT", "VERSION", the
  // options); false on failure (with the message).
  std::string CheminConfiguration() const;
  bool EcrireConfiguration();
  const TOptionsConfiguration& Options() const { return OptionsLues; }

  // The main window (nil when there is none yet) and whether it is the active window.
  QWidget* FenetrePrincipale() const;
  bool FenetrePrincipaleActive() const;

  // The framework when it is the Qt one, else nil.
  TCadreQt* CadreQt() const;
  THintManager* GestionnaireHints() const { return Hints.get(); }

 protected:
  virtual std::string NomFichierSkin() const = 0;
  virtual void PreparerSkin(TBVbsSkinData* skin, int indice) { (void)skin, (void)indice; }
  virtual void ChargerImages() {}
  virtual void DeclarerTraitementsImages() {}
  virtual std::string NomFichierConfiguration() const = 0;
  // Reads the options of the document into the given ones (the version read from "VERSION").
  virtual void LireParametresXML(const platform::TElementXml& racine, const TVersionLogiciel& version,
                                 TOptionsConfiguration& options);
  virtual void EcrireParametresXML(platform::TElementXml& racine);
  // The colour-accessibility option applied (the colour-blind pictures), then PurgerImages.
  virtual void AppliquerAccessibilite();
  virtual TJeuxCouleurs JeuxCouleursParDefaut() const;
  void LireConfiguration();

 private:
  void ConstruireSkin(int indice, const TJeuxCouleurs& premier, const TJeuxCouleurs& second);
  void LibererGraphismes();

  std::unique_ptr<TContexteKit> ContexteKitPropre;
  // The kit's durations over the application context, installed in the kit context while the
  // application is initialised.
  std::unique_ptr<IDureesKit> Durees;
  std::vector<std::unique_ptr<TBVbsSkinData>> Skins;
  std::unique_ptr<THintManager> Hints;
  std::vector<std::pair<std::string, std::unique_ptr<QImage>>> Images;
  std::vector<std::pair<std::string, std::unique_ptr<TTraitementImage>>> Traitements;
  std::vector<std::pair<QPointer<QWidget>, QWidget**>> FichesOuvertes;
  TOptionsConfiguration OptionsLues;
  bool ApplicationDuKit = false;
};

TApplicationClientServeurGraphique& ApplicationGraphique();
// The main window of the current application (may be nil) and the main interfacer (the kit
// context's).
QWidget* FenetrePrincipaleApplication();
class TInterfaceurPrincipal;
TInterfaceurPrincipal* InterfaceurPrincipalApplication();

// The title read from a form's text: the line that starts with two blanks and "Titre = '";
// quoted segments and "#code" characters joined; any other form gives an empty text.
std::string LireTitreDeFiche(std::string_view texte);

}  // namespace brevanor
