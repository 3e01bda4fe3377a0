#pragma once
// The manual creation of blocks on a grid: a press on a cell, accepted by the descendant,
// becomes a block once the pointer has been dragged far enough along the grid's block
// direction; the block then extends with the pointer and is validated on release. A second
// button, the escape or the loss of the mouse cancels it.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/objects/ObjetInterfacable.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Hints.h"
#include "ui/kit/grid/Grille.h"

namespace brevanor {

// Where the pointer stands for the block operations. Cote: 0 the pointer crossed the middle
// line of its cell across the block direction, 1 press point and pointer both before it, 2
// both after it. Moitie: 1 in the second half of its cell along the block direction.
struct TPositionBloc {
  std::int32_t X = 0, Y = 0, Ligne = 0, Colonne = 0;
  std::uint8_t Cote = 0, Moitie = 0;
  TEtatSouris Touches;
};

// The class of the hint window: makes one owned by the given surface.
using TClasseFenetreBulle = std::function<TFenetreBulle*(QWidget* proprietaire)>;

struct ICreationBlocManuelle : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A76DD18A-A1B2-4E4A-B5EC-9A6EF25E5246}");
  virtual void SourisEnfoncee(TEtatSouris etat, Qt::MouseButton bouton, int x, int y, int ligne, int colonne) = 0;
  virtual void SourisDeplacee(TEtatSouris etat, int x, int y, int ligne, int colonne) = 0;
  virtual void SourisRelachee(TEtatSouris etat, Qt::MouseButton bouton, int x, int y, int ligne, int colonne) = 0;
  virtual bool EstActive() = 0;
  virtual std::uint8_t Commencer(const TPositionBloc& position, QString& message) = 0;
  virtual bool PeutCreer(const TPositionBloc& position) = 0;
  virtual bool Creer(const TPositionBloc& position) = 0;
  virtual bool Etendre(const TPositionBloc& position) = 0;
  virtual void Valider() = 0;
  virtual void ApresValidation() = 0;
  virtual void Annuler() = 0;
  virtual bool EnCreation() const = 0;
  virtual bool EstOccupe() const = 0;
  virtual void Arreter() = 0;
  virtual void SetClasseFenetreBulle(TClasseFenetreBulle classe) = 0;
};

// The protocol; descendants say what a block is (EstActive, Commencer, PeutCreer, Creer,
// Etendre, Valider). Counted: the grid holds it through CreationBlocManuelle.
class TCreationBlocManuelle : public TObjetInterfacable, public ICreationBlocManuelle {
  BV_CLASSE(TCreationBlocManuelle)

 public:
  explicit TCreationBlocManuelle(TCustomGrille* grille);
  ~TCreationBlocManuelle() override;

  std::int32_t QueryInterface(const TGUID& iid, void** obj) override { return TObjetInterfacable::QueryInterface(iid, obj); }
  std::int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
  std::int32_t _Release() override { return TObjetInterfacable::_Release(); }

  void SourisEnfoncee(TEtatSouris etat, Qt::MouseButton bouton, int x, int y, int ligne, int colonne) override;
  void SourisDeplacee(TEtatSouris etat, int x, int y, int ligne, int colonne) override;
  void SourisRelachee(TEtatSouris etat, Qt::MouseButton bouton, int x, int y, int ligne, int colonne) override;
  bool EstActive() override = 0;
  std::uint8_t Commencer(const TPositionBloc& position, QString& message) override = 0;
  bool PeutCreer(const TPositionBloc& position) override = 0;
  bool Creer(const TPositionBloc& position) override = 0;
  bool Etendre(const TPositionBloc& position) override = 0;
  void Valider() override = 0;
  virtual int Longueur(const TPositionBloc& position, int premier, int dernier) const;
  void Annuler() override;
  void ApresValidation() override {}
  bool EnCreation() const override { return Etat >= 2 && Etat <= 4; }
  bool EstOccupe() const override { return Etat != 0; }
  void Arreter() override;
  void SetClasseFenetreBulle(TClasseFenetreBulle classe) override { ClasseBulle = std::move(classe); }

  // The pointer's position for the block operations; false when it left the block's axis or
  // went back before the press point.
  bool CalculerPosition(TEtatSouris etat, int x, int y, int ligne, int colonne, TPositionBloc& position) const;
  // Whether another button is held with the one pressed or released.
  static bool AutreBoutonEnfonce(TEtatSouris etat, Qt::MouseButton bouton);
  // Shows the delayed hint (the hint timer's handler).
  void AfficherBulle();

  std::uint8_t GetEtat() const { return Etat; }
  TCustomGrille* Grille() const { return GrilleServie; }
  // The screen cursor the protocol set last (0: the default one).
  int CurseurEcran() const { return CurseurPose; }
  int CurseurSauve() const { return Sauve; }
  TZoKTimer& MinuterieBulle() { return *Minuterie; }
  TFenetreBulle* Bulle() const { return FenetreBulle; }
  int BulleX = 0, BulleY = 0;
  QString TexteBulle;

 protected:
  std::uint8_t Etat = 0;
  std::int32_t AppuiX = 0, AppuiY = 0, AppuiLigne = 0, AppuiColonne = 0;

 private:
  void PoserCurseurEcran(int numero);
  TCustomGrille* GrilleServie;  // not owned
  int Sauve = 0;
  int CurseurPose = 0;
  std::unique_ptr<TZoKTimer> Minuterie;
  TClasseFenetreBulle ClasseBulle;
  QPointer<TFenetreBulle> FenetreBulle;  // owned by the surface; deleted by Arreter
};

}  // namespace brevanor
