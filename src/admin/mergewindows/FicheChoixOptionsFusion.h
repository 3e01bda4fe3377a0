#pragma once
// The merge option window: the panel of dates that differ (with its "add the courses" box) or
// the panel of the period lists of this base's calendars (each period's dates as its hint), the
// establishment line with its chooser, the other data (absences, council and meeting sessions),
// the explanation button (the window's help topic) and the Merge and Cancel buttons; its rules
// are the model's, the window shows them and forwards the clicks.
#include <QImage>
#include <QWidget>
#include <functional>

#include "admin/bases/ChoixOptionsFusion.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVbsSkinButton;
class TNetBase;

// A painted list: a title row and one row per item, a green tick on the rows chosen.
class TListeCocheFusion : public QWidget {
 public:
  static constexpr int HauteurLigne = 18;
  struct TLigne {
    QString Texte;
    bool Coche = false;
    bool Grise = false;
    bool Gras = false;
    std::uint32_t Couleur = 0xFFFFFFFFu;  // a swatch on the right tenth; none when all ones
    QString Bulle;                        // the row's hint
  };
  TListeCocheFusion(QWidget* parent, std::function<std::vector<TLigne>()> lignes, std::function<void(int)> clic);
  QRect Ligne(int rang) const { return QRect(0, rang * HauteurLigne, width(), HauteurLigne); }
  void Ajuster(int largeur);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  // The hint follows the row under the mouse.
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  std::function<std::vector<TLigne>()> Lignes;
  std::function<void(int)> Clic;
  QImage Coche;
};

class TFicheChoixOptionsFusion : public TBVSkinFormArrondie {
 public:
  explicit TFicheChoixOptionsFusion(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheChoixOptionsFusion"; }
  // The help topic of the window's explanation button.
  static constexpr const char* SujetAide = "MFicheFusionModifZOKSemaine";
  // The window over the model; the texts name the other base's file, this base and its year;
  // the establishments are those of `destination` (this base; nil: none).
  static TFicheChoixOptionsFusion* Creer(TModeleChoixOptionsFusion modele, const std::string& fichierSource,
                                         const std::string& nomDestination, const std::string& debutAnnee,
                                         const std::string& finAnnee, TNetBase* destination = nullptr);
  TModeleChoixOptionsFusion& Modele() { return Modele_; }

  TBVLabel *LabelInfosDatesIncompatibles = nullptr, *LabelInfoPeriode1 = nullptr, *LabelInfoPeriode2 = nullptr,
           *LabelEtablissement = nullptr, *LabelAutresDonneesTitre = nullptr;
  TBVSkinCheckBox *CBAjouterCours = nullptr, *CBAbsences = nullptr, *CBConseils = nullptr, *CBRencontres = nullptr;
  std::vector<TListeCocheFusion*> ListesPeriodes;
  TListeCocheFusion *ListeSessionsConseils = nullptr, *ListeSessionsRencontres = nullptr;
  TBVbsSkinButton *BtnFusionner = nullptr, *BtnAnnuler = nullptr, *BtnExplication = nullptr,
                  *BtnChoixEtablissement = nullptr;
  // The establishment chooser, starting on the establishment given: true with the one chosen
  // there. By default the list of this base's establishments titled
  // "WinAffClasseChoixEtablissement".
  std::function<bool(std::uint32_t& etablissement)> ChoisirEtablissementListe;

  // The state of the button and the boxes after a choice.
  void Actualiser();

 private:
  void FormCreate(const std::string& fichierSource, const std::string& nomDestination, const std::string& debut,
                  const std::string& fin);
  // The chooser offered on the establishment carrying the current code, the line rebuilt.
  void BtnChoixEtablissementClick();
  TModeleChoixOptionsFusion Modele_;
  TNetBase* Destination = nullptr;  // not owned
};

}  // namespace brevanor
