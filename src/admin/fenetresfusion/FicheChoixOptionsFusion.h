#pragma once
// The merge option window: the panel of dates that differ (with its "add the courses" box) or
// the panel of the period lists of this base's calendars, the establishment line, the other
// data (absences, council and meeting sessions) and the Merge and Cancel buttons; its rules are
// the model's, the window shows them and forwards the clicks.
#include <QImage>
#include <QWidget>
#include <functional>

#include "admin/bases/ChoixOptionsFusion.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVbsSkinButton;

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
  };
  TListeCocheFusion(QWidget* parent, std::function<std::vector<TLigne>()> lignes, std::function<void(int)> clic);
  QRect Ligne(int rang) const { return QRect(0, rang * HauteurLigne, width(), HauteurLigne); }
  void Ajuster(int largeur);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::function<std::vector<TLigne>()> Lignes;
  std::function<void(int)> Clic;
  QImage Coche;
};

class TFicheChoixOptionsFusion : public TBVSkinFormArrondie {
 public:
  explicit TFicheChoixOptionsFusion(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheChoixOptionsFusion"; }
  // The window over the model; the texts name the other base's file, this base and its year.
  static TFicheChoixOptionsFusion* Creer(TModeleChoixOptionsFusion modele, const std::string& fichierSource,
                                         const std::string& nomDestination, const std::string& debutAnnee,
                                         const std::string& finAnnee);
  TModeleChoixOptionsFusion& Modele() { return Modele_; }

  TBVLabel *LabelInfosDatesIncompatibles = nullptr, *LabelInfoPeriode1 = nullptr, *LabelInfoPeriode2 = nullptr,
           *LabelEtablissement = nullptr, *LabelAutresDonneesTitre = nullptr;
  TBVSkinCheckBox *CBAjouterCours = nullptr, *CBAbsences = nullptr, *CBConseils = nullptr, *CBRencontres = nullptr;
  std::vector<TListeCocheFusion*> ListesPeriodes;
  TListeCocheFusion *ListeSessionsConseils = nullptr, *ListeSessionsRencontres = nullptr;
  TBVbsSkinButton *BtnFusionner = nullptr, *BtnAnnuler = nullptr;

  // The state of the button and the boxes after a choice.
  void Actualiser();

 private:
  void FormCreate(const std::string& fichierSource, const std::string& nomDestination, const std::string& debut,
                  const std::string& fin);
  TModeleChoixOptionsFusion Modele_;
};

}  // namespace brevanor
