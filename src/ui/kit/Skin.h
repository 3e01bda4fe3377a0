#pragma once
// The skin: the skin data (colour set, fonts, skin pictures, named pictures), the skin link
// of controls (ISkinnable, TBVCustomSkinnable), the search and hand-down of a skin, and the
// small drawing utilities of skinned controls.
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/Kit.h"
#include "ui/kit/models/Couleurs.h"

class QComboBox;
class QPainter;

namespace brevanor {

class TBVbsSkinData : public QObject {
 public:
  explicit TBVbsSkinData(QObject* owner = nullptr);
  ~TBVbsSkinData() override;

  // The skin's element pictures, by name (loaded from the kit's skin resources).
  std::vector<std::pair<std::string, QImage>> ImagesSkin;
  void ChargerSkin();
  QImage ImageSkin(const std::string& nom) const;

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return JeuCourant; }
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu);

  // Fonts 0 to 127; an index never used gives a default font created there.
  QFont& Police(int index);
  void AjouterPolice(const QFont& police, int index);
  void AjouterImage(const QImage& image, const std::string& nom);
  const QImage* Image(const std::string& nom) const;

  static bool RecolorerImages(const std::vector<QImage*>& images, const TJeuxCouleurs& de, bool seulementCorrespondances,
                              const TJeuxCouleurs& vers);
  static bool RecolorerCouleur(const std::vector<QImage*>& images, TColor de, bool seulementCorrespondances, TColor vers);

 private:
  TJeuxCouleurs JeuCourant, JeuBase;
  std::vector<std::unique_ptr<QFont>> Polices;
  std::vector<std::pair<std::string, QImage>> ImagesNommees;
  std::vector<std::pair<std::string, QImage>> CopiesSkin, CopiesNommees;
};

using TSurChangementSkin = std::function<void(TBVbsSkinData*)>;

// The skin link of a control, found with dynamic_cast.
class ISkinnable {
 public:
  virtual ~ISkinnable() = default;
  virtual TBVbsSkinData* GetBVSkinData() const = 0;
  virtual void SetBVSkinData(TBVbsSkinData* donnees) = 0;
  virtual bool AvecSkin() const = 0;
  virtual TSurChangementSkin GetSurChangementSkin() const = 0;
  virtual void SetSurChangementSkin(TSurChangementSkin gestionnaire) = 0;
  virtual bool GetUseSkinFont() const = 0;
  virtual void SetUseSkinFont(bool v) = 0;
  virtual void OublierSkin(bool fort) = 0;
};

class TBVCustomSkinnable {
 public:
  explicit TBVCustomSkinnable(QWidget* controle) : Controle(controle) {}
  TBVbsSkinData* GetBVSkinData() const { return Donnees; }
  void SetBVSkinData(TBVbsSkinData* v);
  bool AvecSkin() const { return Donnees != nullptr; }
  TSurChangementSkin SurChangementSkin;
  bool UseSkinFont = true;
  void OublierSkin(bool fort);
  bool ChercherSkin();
  void VerifierSkin();

 private:
  QWidget* Controle;
  QPointer<TBVbsSkinData> Donnees;
};

// ISkinnable answered through one skin link held by the control.
class TSkinnableParLien : public ISkinnable {
 public:
  explicit TSkinnableParLien(QWidget* controle) : Lien(controle) {}
  TBVbsSkinData* GetBVSkinData() const override { return Lien.GetBVSkinData(); }
  void SetBVSkinData(TBVbsSkinData* d) override { Lien.SetBVSkinData(d); }
  bool AvecSkin() const override { return Lien.AvecSkin(); }
  TSurChangementSkin GetSurChangementSkin() const override { return Lien.SurChangementSkin; }
  void SetSurChangementSkin(TSurChangementSkin g) override { Lien.SurChangementSkin = std::move(g); }
  bool GetUseSkinFont() const override { return Lien.UseSkinFont; }
  void SetUseSkinFont(bool v) override { Lien.UseSkinFont = v; }
  void OublierSkin(bool fort) override { Lien.OublierSkin(fort); }
  TBVCustomSkinnable& BVSkinInformations() { return Lien; }

 protected:
  TBVCustomSkinnable Lien;
};

// A kit control with a skin link: it looks for its parents' skin when given a parent and
// before its first paint without skin.
class TControleSkinnable : public QWidget, public TSkinnableParLien {
 public:
  explicit TControleSkinnable(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* e) override;
};

class TOutilSkinnable {
 public:
  static bool SkinDataDesParents(const QWidget* composant, TBVbsSkinData*& donnees);
  static bool SkinDataDe(const QWidget* composant, TBVbsSkinData*& donnees);
  static void PropagerSkin(QWidget* controle, TBVbsSkinData* donnees);
};

struct TPointKit {
  int X = 0, Y = 0;
};
// Layouts 0 glyph left, 1 right, 2 above, 3 below; margin -1 centres the group.
void CalculerDispositionGlyphe(int disposition, const TRect& r, int lg, int hg, int lt, int ht, int marge, int espace,
                               TPointKit& glyphe, TPointKit& texte);
void DessinerGlypheEtTexte(QPainter& p, const TRect& r, int marge, int espace, int disposition, const QString& texte,
                           const QImage& bande, int nombre, int index, bool enfonce);
void DessinerRectanglePointille(QPainter& p, const TRect& r, TColor couleur, bool premierAllume);
void DessinerFondParent(QPainter& p, QWidget* controle);
// Kind 0: rounded rectangle; kind 1: combo box corners. Empty region for another kind.
QRegion RegionContour(const QWidget* controle, int genre);
void AjusterLargeurComboBox(QComboBox* combo);

}  // namespace brevanor
