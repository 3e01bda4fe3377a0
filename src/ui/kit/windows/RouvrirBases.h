#pragma once
// The menus that reopen a recent base: one item per remembered base, a separator and the
// settings item; bases that can no longer be reached leave the menu and the stored list.
// Drives are mounts: a path whose mount is absent stays listed, a path on a removable medium
// is dropped without being probed, another one is dropped when its file is missing.
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "ui/kit/windows/FenetresArrondies.h"

class QAction;
class QMenu;

namespace brevanor {

class TBVbsSkinComboBox;
class TBVbsSkinButton;
class TBVLabel;

// The recent bases in the application's per-user settings ("NombreBasesMemorisees" and
// "Base " followed by the number), given by the settings store.
class IBasesRecentes {
 public:
  virtual ~IBasesRecentes() = default;
  virtual int NombreBases() const = 0;  // 1 to 20
  virtual void EnregistrerNombreBases(int nombre) = 0;
  virtual QString LireBaseRecente(int base) const = 0;  // from 1; empty or " " when none
  virtual void EcrireBaseRecente(int base, const QString& chemin) = 0;
};

// A mounted file system: its root folder and whether its medium is removable.
struct TMontage {
  QString Racine;
  bool Amovible = false;
};

// What the menus ask of the file system.
class ISondeFichiers {
 public:
  virtual ~ISondeFichiers() = default;
  virtual std::vector<TMontage> Montages() const = 0;
  virtual bool Existe(const QString& chemin) const = 0;
};
// The machine's own: QStorageInfo's mounted volumes, those the desktop mounts for removable
// media (under "/media" and "/run/media") being the removable ones.
ISondeFichiers& SondeFichiersSysteme();

// The mount a path lies on: the longest root holding it; a path under a media folder
// ("/media/", "/mnt/", "/run/media/") lies only on a mount below that folder; a relative
// path lies on none. Nil when absent.
const TMontage* MontageDuChemin(const std::vector<TMontage>& montages, const QString& chemin);
// False on a removable medium (not probed further), else whether the file exists.
bool FichierAccessible(const ISondeFichiers& sonde, const TMontage& montage, const QString& chemin);

// The services of the reopen menus, set by the application at start-up; they live in the kit
// context (made at first use; outside the kit's life: std::logic_error).
struct TServicesRouvrir {
  IBasesRecentes* Bases = nullptr;                // not owned
  ISondeFichiers* Sonde = nullptr;                // not owned; nil: the machine's
  std::function<void(int base)> SurRouvrirBase;   // a base item clicked: the number it shows
  std::function<void()> SurNombreBasesChange;     // the count changed: rebuild the menus
  std::function<TBVbsSkinData*()> DonneesSkinApplication;
};
TServicesRouvrir& ServicesRouvrir();

inline constexpr int NombreMaxBases = 20;
// The item emplacements of one reopen menu: the bases, the separator and the settings item.
using TSlotsRouvrir = std::array<QPointer<QAction>, NombreMaxBases + 2>;

// The caption of the item at position p: "%d:  %s", one space before one-digit numbers from 10
// bases on; "&" doubled so that the path shows as it is.
QString LegendeBase(int position, int nombreBases, const QString& chemin);
// The base number an item reopens (0 for the separator and the settings item).
int BaseDeItem(const QAction* item);

void CreerMenuRouvrir(TSlotsRouvrir& emplacements, QMenu* parent);
void MettreAJourMenuRouvrir(TSlotsRouvrir& emplacements);

// The settings window of the count of remembered bases.
class TFicheNombreBases : public TBVSkinFormArrondie {
 public:
  explicit TFicheNombreBases(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheNombreBases"; }
  // The window with its design (registered under its class name).
  static TFicheNombreBases* Creer();
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  // The settings item's click: the window, shown modally, then freed.
  static void Parametrer();

  QWidget* PanelNombreBases = nullptr;
  TBVLabel* LabelNombreBases = nullptr;
  TBVLabel* LabelAfficherMenuRouvrir = nullptr;
  TBVbsSkinComboBox* ComboNombreBases = nullptr;
  TBVbsSkinButton* BtnAnnuler = nullptr;
  TBVbsSkinButton* BtnValider = nullptr;

  void MettreAJourBoutons();
  void BtnValiderClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Dessiner();
};

}  // namespace brevanor
