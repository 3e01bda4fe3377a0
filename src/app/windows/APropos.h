#pragma once
// The About box: the program's version and the distributor's contact details (mode 0), or
// the current base's name, version, file date and size and its comment (mode 1, at a Save
// as; mode 2 without the file's details). In mode 1 the comment typed becomes the base's and
// the check box decides whether the box shows again at each Save as.
#include <QString>
#include <string>

#include "ui/kit/windows/FenetresArrondies.h"

class QLabel;

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinMemo;
class TBVbsSkinButton;
class TNetBaseZoK;

class TAboutBox : public TBVSkinFormArrondie {
 public:
  static constexpr int ModeProgramme = 0, ModeBase = 1, ModeBaseSansFichier = 2;
  static constexpr int LargeurClient = 411, LargeurPanneau = 391, Marge = 5, Gauche = 10;
  // The text genre of the base's comment in the settings record, and its length.
  static constexpr int GenreCommentaire = 4, LongueurCommentaire = 255;

  explicit TAboutBox(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TAboutBox"; }
  // The box with its design and the application's product skin (or the one given).
  static TAboutBox* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr);

  // Set before the box shows.
  int Mode = ModeProgramme;

  // BtnOk: in mode 1 the memo's text (cut to 255 characters) becomes the base's comment
  // when it differs from it, and the Save-as preference the opposite of the check box.
  void BtnOkClick();

  QLabel* Image1 = nullptr;
  QWidget* PanelPropos = nullptr;
  QWidget* PanelProposZoK = nullptr;
  QLabel *Version = nullptr, *Copyright = nullptr, *Commentaires = nullptr, *Societe = nullptr,
         *BoitePostale = nullptr, *Ville = nullptr, *Telephone = nullptr, *Fax = nullptr, *LabelSiteWeb = nullptr,
         *LabelEMail = nullptr;
  QWidget* PanelProposBase = nullptr;
  QLabel *Label1 = nullptr, *NomDeLaBase = nullptr, *Label3 = nullptr, *Label10 = nullptr, *Label5 = nullptr,
         *Label11 = nullptr, *Label6 = nullptr, *Label13 = nullptr, *Label7 = nullptr;
  TBVSkinMemo* MemoApropos = nullptr;
  TBVSkinCheckBox* CheckBoxAfficherAPropos = nullptr;
  TBVbsSkinButton* BtnOk = nullptr;
  // The comment as it was when the box showed.
  std::string CommentaireMemorise;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  void Dessiner();
  // The box laid out and filled for its mode.
  void Preparer();
  TNetBaseZoK* Base() const;
};

// The size of a file as the box shows it: in kilobytes plus one followed by the translation
// of "AProposKo" from 1,024 bytes on, else in bytes.
std::string TexteTailleFichier(std::uintmax_t octets);

// Shows the About box modally in that mode (0 the program, 1 the current base at a Save as,
// 2 the base without its file's details), then frees it.
void AfficherAPropos(int mode);

}  // namespace brevanor
