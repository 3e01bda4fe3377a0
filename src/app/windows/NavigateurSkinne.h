#pragma once
// The skinned window the news are shown in: a rich document above a bottom panel holding the
// "mark the messages as read" check box and the close button. The document is HTML in the
// kit's rich-text editor: it takes the text at once, loads no picture or other resource,
// runs nothing, and opens a link only when it is an https address.
#include <QString>
#include <string>

#include "app/windows/ServicesShell.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVSkinCadreEditeur;
class TBVSkinCheckBox;
class TBVbsSkinButton;
class TBVSkinPanel;

class TFicheSkinneeBrowser : public TBVSkinFormArrondie, public IFenetreMessages {
 public:
  static constexpr int Largeur = 668, Hauteur = 459, HauteurPanneauBas = 41;
  explicit TFicheSkinneeBrowser(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheSkinneeBrowser"; }
  // The window with its design and that skin (none: the kit's colours).
  static TFicheSkinneeBrowser* Creer(QWidget* owner, TBVbsSkinData* skin);

  int Executer() override { return TBVSkinFormArrondie::Executer(); }
  void ChargerHTML(const std::string& html) override;
  std::string StyleBarresDefilement() override;
  void AfficherCaseLus(bool afficher) override;
  bool CaseLusCochee() override;

  // A link of the document clicked: opened through the rich messages' service when it is an
  // https address with a host; anything else does nothing.
  void SuivreLien(const QString& cible);

  TBVSkinCadreEditeur* Navigateur = nullptr;
  TBVSkinPanel* PanelBas = nullptr;
  TBVSkinCheckBox* CBMessageLus = nullptr;
  TBVbsSkinButton* BtnFermer = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  void Dessiner();
  void Disposer();
};

// The document of the news as the window shows it: the HTML read with no resource loaded,
// its pictures and background pictures dropped (their place stays empty), written back as
// HTML.
QString HtmlSansRessources(const QString& html);

}  // namespace brevanor
