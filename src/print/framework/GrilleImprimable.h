#pragma once
// The printable of a series of timetable grids: one grid per block, several grids per page,
// each with its footer line and the cross-references of the course texts its cells could not
// show, kept under the grid when they fit and gathered in blocks of their own otherwise; and
// the frame of a grid (tranche headers, time labels, grid lines, band lines, day bands).
// A base: the printed timetables give the sources, the title and the availabilities.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/ContenuGrille.h"

namespace brevanor {

// Columns of a grid block: 0 the left label column, 1..n the grid columns, n + 1 an empty
// column, n + 2 the right label column.
class TColonnesImprimableGrille : public TColonnesImprimable {
  BV_CLASSE(TColonnesImprimableGrille)

 public:
  std::int32_t LargeurGauche = 0, LargeurDroite = 0, LargeurTranche = 0, NbColonnes = 0;
  std::int32_t LargeurDonnee = 0;

  std::int32_t NombreColonnes() const override { return NbColonnes; }
  std::int32_t PositionColonne(std::int32_t c) const override;
  std::int32_t LargeurColonne(std::int32_t c) const override;
  void SetLargeurDisponible(std::int32_t largeur) override;
  // n = nombre, or the divisor when nombre is 0; the grid columns as wide as for the divisor.
  void SetNombre(std::int32_t diviseur, std::int32_t nombre);
};

// A day band: a run of positions of one day.
struct TRectJour {
  TRect Rect;
  std::uint32_t Jour = 0;
};
using TTabRectJour = std::vector<TRectJour>;

class TImprimableGrille : public TImprimable, public INumeroRenvoi {
  BV_CLASSE(TImprimableGrille)

 public:
  // Owns the sources.
  TImprimableGrille(TRapport& rapport, TPossede<TSourcesGrilles> sources);
  void AvantDestruction() override;

  TTabRectJour BandesJours;
  TColonnesImprimableGrille Colonnes;
  TPossede<TObject> DonneesSousClasse;
  TPossede<TSourcesGrilles> Sources;
  std::int32_t NbGrillesPage = 0;
  TRenvoisCoursImp Renvois;
  struct TBlocPage {
    std::uint8_t Drapeaux = 0;
    std::uint32_t Cle = 0;
  };
  TTailleImp TailleBlocsPage;
  std::vector<TBlocPage> BlocsPage;
  std::int32_t IndexBloc = 0;
  bool Averti = false;
  // The yes/no question of the unreadable cross-references: whether to stop (none: no).
  std::function<bool(const std::string& texte)> QuestionInterruption;

  TOptionsImprimableGrille& Options() const { return static_cast<TOptionsImprimableGrille&>(TImprimable::Options()); }

  bool DessinerBloc(TBlocImpression& bloc, bool premierBlocPage) override;
  void DessinerRenvois(TBlocImpression& bloc, bool tous) override;
  void DemanderBloc(bool debutPage, bool blocRenvois, std::uint8_t& drapeaux, TTailleImp& taille) override;
  // The zone kept at the bottom of a one-grid page: none here.
  virtual void GetIntervalle(TBlocImpression& bloc, std::int32_t& hauteur, std::int32_t& colonnes) {
    hauteur = 0, colonnes = 1;
  }
  virtual void Signaler(TBlocImpression& bloc) {}
  void Commencer() override;
  void Reinitialiser() override;
  void Suivant() override { Sources->Suivante(); }
  bool EstFini() override { return Sources->EstFini(); }
  bool ARenvois() override;
  void DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) override;
  void LireOptions(TProprietes& sac) override;

  virtual void DessinerTitreGrille(TBlocImpression& bloc) = 0;
  virtual void LignesEnTetePage(std::vector<std::string>& lignes) {}
  virtual void DessinerCadreHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  virtual void DessinerCadreHorairesEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  virtual void DessinerTextesTravers(bool vertical, TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  virtual void DessinerDisponibilites(bool pasEnLignes, std::uint8_t phase, TMatriceDisponibilites& matrice,
                                      TBlocImpression& bloc) = 0;
  virtual std::int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, std::int32_t& colonnes);
  virtual void DessinerPied(TBlocImpression& bloc, TCoursDansGrille& cours);

  std::uint32_t NumeroRenvoi(const TypeInfosCours& contenu) override;
  std::int32_t CompterGrillesPage();
  void DessinerCours(TCoursDansGrille& cours, TCanevasImp& c, const TRect& r);
  std::int32_t HauteurLignesCommentaire(std::int32_t n) const;
  // The course's cell in the block, from its place in the grid.
  TRect RectangleCours(const TBlocImpression& bloc, const TypePositionCours& p) const;

 private:
  // Whether the current grid's references fit in q lines under it.
  bool DessinerRenvoisSousGrille(TBlocImpression& bloc, TRenvoisCoursGrille& renvois, std::int32_t q);
  void DessinerLignesGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool pasEnLignes);
  void DessinerEntetesTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coords, std::int32_t ligne, bool haut);
  void DessinerHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords, std::int32_t colonne, bool gauche);
  void DessinerJoursEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  // Steps across: the time labels in the block's current row, above the grid or below it.
  void DessinerHorairesEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coords,
                                  const TypeSegmentsHoraires& segments, bool haut);
  // The staggered labels across: their level count, font height and row height.
  struct TNiveauxHoraires {
    std::int32_t Niveaux = 1, HauteurPolice = 0, HauteurLigne = 0;
  };
  TNiveauxHoraires NiveauxHorairesEnColonnes(const TBlocImpression& bloc, const TypeSegmentsHoraires& segments);
  void DessinerJoursEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  // The day bands of the block's current row, one per run of columns of one day.
  void CalculerBandesJours(const TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  // The thick lines where the lunch band or the second band starts and ends.
  void DessinerLignesBandes(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool pasEnLignes);
  void DessinerTexteTravers(TBlocImpression& bloc, const TRect& r, bool vertical, std::string_view texte);
  std::int32_t RetraitTexte() const;
  bool Trace() const;

  TCoursDansGrille* coursCourants_ = nullptr;  // the grid being drawn
};

}  // namespace brevanor
