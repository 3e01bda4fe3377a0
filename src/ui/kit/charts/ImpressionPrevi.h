#pragma once
// The print layout preview: a small schematic page in the print dialogs, a scaled sheet with
// its margins, the header and footer texts chosen, and a sample of what will be printed
// (NombreX x NombreY timetable grids, a planning, or the labels of a label sheet). Its geometry
// comes from ui/kit/models/ApercuImpression.h; the panel only paints it.
#include <string>
#include <vector>

#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/charts/Graphiques.h"
#include "ui/kit/models/ApercuImpression.h"

namespace brevanor {

enum class TFormat { Portrait, Paysage };
enum class TOrientation { Abscisse, Ordonnee };
enum class TTypeDessin { EmploiDuTemps, Planning, PlancheEtiquettes };
enum class TypeCouleurCoursPrevi {
  PreviCouleurSans,
  PreviCouleurFondSite,
  PreviCouleurTexteSite,
  PreviCouleurFondMatiere,
  PreviCouleurTexteMatiere,
  PreviCouleurFondUni
};
enum class TypeAffichageHorairesPrevi { PreviHorairesSurGrille, PreviHorairesDansCours, PreviHorairesParSequence };

class TBVSkinImpressionPrevi : public TBVSkinPanel {
 public:
  using TListeTextes = std::vector<std::string>;
  explicit TBVSkinImpressionPrevi(QWidget* parent = nullptr);

  // Lengths in millimetres; nothing is drawn when a side of the sheet is 0.
  BV_PROPRIETE_DESSIN(int, HauteurPage, 297)
  BV_PROPRIETE_DESSIN(int, LargeurPage, 210)
  BV_PROPRIETE_DESSIN(int, MargeGauche, 0)
  BV_PROPRIETE_DESSIN(int, MargeDroite, 0)
  BV_PROPRIETE_DESSIN(int, MargeHaut, 0)
  BV_PROPRIETE_DESSIN(int, MargeBas, 0)
  BV_PROPRIETE_DESSIN(TFormat, Format, TFormat::Portrait)
  BV_PROPRIETE_DESSIN(TOrientation, Orientation, TOrientation::Abscisse)
  BV_PROPRIETE_DESSIN(TTypeDessin, TypeDessin, TTypeDessin::EmploiDuTemps)
  BV_PROPRIETE_DESSIN(int, NombreX, 1)
  BV_PROPRIETE_DESSIN(int, NombreY, 1)
  BV_PROPRIETE_DESSIN(int, NombreRessources, 0)
  BV_PROPRIETE_DESSIN(TColor, CouleurFond, 0xFFFFFF)
  BV_PROPRIETE_DESSIN(TColor, CouleurMarge, 0x0000FF)
  BV_PROPRIETE_DESSIN(TColor, CouleurFont, 0x800000)
  BV_PROPRIETE_DESSIN(TColor, CouleurDemiPension, 0x00FF00)
  BV_PROPRIETE_DESSIN(bool, PiedDePage, false)
  BV_PROPRIETE_DESSIN(std::string, LibellePiedDePage, {})
  BV_PROPRIETE_DESSIN(bool, AfficheLaDate, false)
  BV_PROPRIETE_DESSIN(bool, AfficheLeNumeroPage, false)
  BV_PROPRIETE_DESSIN(bool, AfficheNomDeLabase, false)
  BV_PROPRIETE_DESSIN(bool, AfficheNomEtablissement, false)
  BV_PROPRIETE_DESSIN(bool, AfficheQuadrillage, false)
  BV_PROPRIETE_DESSIN(TypeCouleurCoursPrevi, CouleurCoursTemoin, TypeCouleurCoursPrevi::PreviCouleurSans)
  BV_PROPRIETE_DESSIN(bool, AfficheDemiPension, false)
  BV_PROPRIETE_DESSIN(bool, AfficheContourJours, false)
  BV_PROPRIETE_DESSIN(bool, AfficheContourHoraires, false)
  BV_PROPRIETE_DESSIN(bool, AfficheRecreationMatin, false)
  BV_PROPRIETE_DESSIN(bool, AfficheRecreationSoir, false)
  BV_PROPRIETE_DESSIN(bool, AvecGrillesAccolees, false)
  BV_PROPRIETE_DESSIN(std::string, CommentaireTitre, {})
  BV_PROPRIETE_DESSIN(TypeAffichageHorairesPrevi, HorairesAffiches, TypeAffichageHorairesPrevi::PreviHorairesSurGrille)
  BV_PROPRIETE_DESSIN(bool, ColorierUneLigneSurDeux, false)
  BV_PROPRIETE_DESSIN(TColor, CouleurFondUni, 0x80FFFF)
  BV_PROPRIETE_DESSIN(bool, LegendeHaut, true)
  BV_PROPRIETE_DESSIN(bool, LegendeBas, false)
  BV_PROPRIETE_DESSIN(bool, LegendeGauche, true)
  BV_PROPRIETE_DESSIN(bool, LegendeDroite, false)

  // The labels of the two axes (the day names, the time-slot labels), copied from the lists.
  const TListeTextes& GetItems1() const { return Items1; }
  const TListeTextes& GetItems2() const { return Items2; }
  void SetItems1(const TListeTextes& l) { ChangerEtRepeindre(this, Items1, l); }
  void SetItems2(const TListeTextes& l) { ChangerEtRepeindre(this, Items2, l); }
  // Reverses the order of the labels across (Items1 with Abscisse, Items2 with Ordonnee).
  bool GetSensLectureInverse() const { return SensInverse; }
  void SetSensLectureInverse(bool v);

  // Set directly by the label-sheet dialog (millimetres).
  int EcartVertical = 0, EcartHorizontal = 0, LargeurEtiquette = 10, HauteurEtiquette = 10;

  // Recomputed at each paint: the sheet in pixels with its scale, the printable area, and the
  // footer text as last drawn (the property keeps the text the user typed).
  apercu::TPageApercu Page;
  apercu::TCadre Imprimable;
  std::string PiedDessine;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void DessinerEnTete(QPainter& p);
  void DessinerGrilles(QPainter& p);
  void DessinerGrille(QPainter& p, const apercu::TCadre& cellule, bool quadrillage, bool lignesHoraires);
  void DessinerEtiquettes(QPainter& p);
  TListeTextes Items1, Items2;
  bool SensInverse = false;
};

}  // namespace brevanor
