#pragma once
// The skinned waiting window (a logo, a message, an optional second line, a progress gauge or
// the endless gauge, an optional interrupt button) driven through IProgression; the countdown
// window; the skinned waiting procedures the application installs in the waiting hooks.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/objects/ObjetInterfacable.h"
#include "ui/kit/Formes.h"
#include "ui/kit/Skin.h"
#include "ui/kit/windows/Patience.h"

class QLabel;

namespace brevanor {

class TBVbsSkinGauge;
class TBVbsSkinButton;
class TBVGaugeInfinie;

struct IProgression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  virtual bool EstInterrompu() = 0;
  virtual void SetMessage(const QString& texte) = 0;
  virtual void SetTexteInfoProgression(const QString& texte) = 0;
  virtual void SetValeur(std::uint32_t v) = 0;
  virtual void SetValeurMin(std::uint32_t v) = 0;
  virtual void SetValeurMax(std::uint32_t v) = 0;
  virtual void Avancer(std::uint32_t pas) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

enum TBVPatienceOption : std::uint8_t {
  BVPOAvecInterruption, BVPOInfinie, BVPOPourcentageProgression, BVPOChiffreProgression, BVPOAfficherRestant,
  BVPODecroissant, BVPOInfoSecondaire, BVPOActualisationSurTimer
};
using TBVPatienceOptions = std::uint8_t;  // bit n for option n
constexpr TBVPatienceOptions Option(TBVPatienceOption o) { return static_cast<TBVPatienceOptions>(1u << o); }

// The waiting window. Its own count of IProgression references governs its life: when the
// last one goes, it hides and frees itself (deleteLater). Build it with CreerPatience.
class TBVCustomPatience : public QWidget, public IProgression, public TSkinnableParLien, public TArrondiDe {
 public:
  explicit TBVCustomPatience(QWidget* owner = nullptr);
  ~TBVCustomPatience() override;

  // The construction work (after the C++ constructor); the skinned window adds its own.
  virtual void Construire(const QString& message, TBVPatienceOptions options, TBVbsSkinData* donnees);

  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override;
  std::int32_t _Release() override;
  std::int32_t Compteur() const { return References; }

  bool EstInterrompu() override { return Interrompu; }
  void SetMessage(const QString& texte) override;
  void SetTexteInfoProgression(const QString& texte) override;
  void SetValeur(std::uint32_t v) override;
  void SetValeurMin(std::uint32_t v) override;
  void SetValeurMax(std::uint32_t v) override;
  void Avancer(std::uint32_t pas) override;
  void Afficher() override;
  void Masquer() override;


  TBVPatienceOptions GetOptions() const { return Options; }
  void SetOptions(TBVPatienceOptions o);
  std::uint32_t Valeur() const { return ValeurCourante; }
  std::uint32_t ValeurMin() const { return Min; }
  std::uint32_t ValeurMax() const { return Max; }
  QString TexteInfoProgression() const;
  QString Caption() const;
  void SetCaption(const QString& t) { SetMessage(t); }
  bool Interrompu = false;
  // The client area (the window less its inner border of 8) and the sizing to the parts.
  int ClientWidth() const { return width() - 2 * BordInterieur; }
  int ClientHeight() const { return height() - 2 * BordInterieur; }
  void AjusterTaille();
  static constexpr int BordInterieur = 8;
  TColor GetCouleurFond() const { return CouleurFond; }
  void SetCouleurFond(TColor c);
  // The gauge's number: Valeur, or ValeurMax - Valeur when the remainder is shown.
  const QString& TexteProgression() const { return TexteJauge; }

  QLabel* LibelleMessage = nullptr;
  QLabel* LibelleInfo = nullptr;
  QLabel* LibelleTitre = nullptr;
  TBVbsSkinGauge* Jauge = nullptr;
  TBVGaugeInfinie* JaugeInfinie = nullptr;
  QLabel* Logo = nullptr;
  TBVbsSkinButton* BoutonInterrompre = nullptr;
  const std::vector<QWidget*>& FenetresDesactivees() const { return Desactivation.Desactivees(); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void AppliquerOptions();
  void Disposer();
  void ActualiserJauge();
  void ActualiserSelonMinuterie();
  void DimensionnerLibelle(QLabel* l);
  TBVPatienceOptions Options = 0;
  std::uint32_t ValeurCourante = 0, Min = 0, Max = 100;
  std::int64_t DerniereActualisation = 0;
  std::int32_t References = 0;
  QRegion Region;
  QPointer<QWidget> Proprietaire;  // not owned: its monitor shows the window
  TColor CouleurFond = 0xCCCCCC;
  QString TexteJauge;
  TDesactivationFenetres Desactivation;
};

// Follows its skin data's colours: the window takes the set's Light, the outline its Foncee.
class TBVSkinPatience : public TBVCustomPatience {
 public:
  using TBVCustomPatience::TBVCustomPatience;
  void Construire(const QString& message, TBVPatienceOptions options, TBVbsSkinData* donnees) override;
  TBVCustomSkinnable& BVSkinInformations() { return Lien; }

 private:
  void AppliquerSkin(TBVbsSkinData* donnees);
};

// Builds a waiting window of class T, not shown, and answers the first reference to it.
TRef<IProgression> CreerPatience(QWidget* owner, TBVbsSkinData* donnees, TBVPatienceOptions options,
                                 const QString& message, bool skinnee = true);
TRef<IProgression> CreerPatience(QWidget* owner, TBVbsSkinData* donnees, const QString& message);
TRef<IProgression> CreerPatience(QWidget* owner);

// The countdown window: the text and the number of calls left; its picture is the waiting
// unit's ("PATIENCE2", ImagePatience2).
class TPatienceCompteur : public QWidget {
 public:
  TPatienceCompteur(QWidget* owner, const QString& texte);
  ~TPatienceCompteur() override;
  QWidget* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Texte = nullptr;
  QLabel* Compteur = nullptr;
  int Repeints = 0;  // the repaints asked while counting

 protected:
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  TDesactivationFenetres Desactivation;
};

using TCrochetExecuterAvecCompteur = std::function<void(const QString& texte, const TTravail& travail, int nombre)>;
extern TCrochetExecuterAvecCompteur CrochetExecuterAvecCompteur;
void ExecuterAvecCompteur(const QString& texte, const TTravail& travail, int nombre);
// The hook's default: the countdown window while the work is called that many times.
void ExecuterAvecCompteurParDefaut(const QString& texte, const TTravail& travail, int nombre);

// The skinned waiting procedure: a TBVSkinPatience with the application's skin and the text
// as its message while the work runs, removed in every case.
void ExecuterAvecPatienceSkin(const QString& texte, const TTravail& travail);
// Puts it in the five waiting hooks (the two entry points and the small window's three).
void InstallerPatienceSkin();

}  // namespace brevanor
