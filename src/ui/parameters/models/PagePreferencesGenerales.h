#pragma once
// The general preferences page without a window: the program-wide switches (confirmation
// messages, the services distribution tab, the time entry, the colour adaptation), kept in the
// user's settings store, and the settings of the current base it edits through their setters
// (the names of the two fortnight week kinds, the print alert and its page limit, student
// management, the source of the MEF conformity checks). Switching student management off asks
// the abandon confirmation first, then writes the setting and the head counts the students
// gave in one base transaction. In consultation nothing is written.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct IDialoguesGestionEleve;

// The program-wide switches.
struct TOptionsProgramme {
  bool AfficherConfirmations = true;
  bool AfficherRepartition = false;
  bool SaisieEnMinutes = true;
  bool AdaptationCouleurs = false;
  bool operator==(const TOptionsProgramme&) const = default;
};
// Where the program keeps them between runs: the user's settings store (a missing or foreign
// value reads as the default).
inline constexpr const char* CleOptionsProgramme = "Software\\Brevanor\\Options";
TOptionsProgramme LireOptionsProgramme();
[[nodiscard]] bool EcrireOptionsProgramme(const TOptionsProgramme& options);

// What the page asks of the rest of the program.
class IServicesPreferencesGenerales {
 public:
  virtual ~IServicesPreferencesGenerales() = default;
  // The program-wide switches read and kept (false: not kept).
  virtual TOptionsProgramme Options() = 0;
  [[nodiscard]] virtual bool DefinirOptions(const TOptionsProgramme& options) = 0;
  // A feature setting of the edition ("RepartitionService", "ImportGEP"...).
  virtual bool Fonctionnalite(std::string_view cle) = 0;
  // The student lists' dialogs (the abandon confirmation).
  virtual IDialoguesGestionEleve& DialoguesEleves() = 0;
  // The student management of the students list started (false: refused).
  virtual bool DemarrerGestionEleves() { return true; }
  // After student management changed: selectors, display lists and the current display's
  // window refreshed.
  virtual void ActualiserApresGestionEleves() {}
  // The time entry applied to the kit, the pictures reloaded after the colour adaptation, the
  // change flag of the parameters window added.
  virtual void AppliquerSaisieGlobale(bool minutes) { (void)minutes; }
  virtual void RechargerImages() {}
  virtual void AjouterModificationFenetre(std::uint8_t drapeau) { (void)drapeau; }
  // The base marked modified.
  virtual void SignalerModification() {}
};

class TPagePreferencesGenerales {
 public:
  static constexpr std::size_t LongueurNomSemaine = 10;
  static constexpr std::int32_t LimiteImpressionMin = 1, LimiteImpressionMax = 100;

  // Nothing is owned. At creation, without the features "ImportGEP" and "ImportExportPROSEC",
  // the MEF conformity is switched off (outside consultation).
  TPagePreferencesGenerales(TContexteApplication& contexte, IServicesPreferencesGenerales& services, bool consultation);

  void Actualiser();

  TOptionsProgramme Options;
  std::string SemaineA, SemaineB;
  bool AlerteImpression = false;
  std::int32_t LimiteImpression = 1;
  bool GestionEleves = false;
  bool ConformiteMEF = false;
  // The groups shown; the source name at the end of the GEP button's caption.
  bool RepartitionVisible = false, MEFVisible = false;
  std::string SourceMEF;
  const bool Consultation;

  // ---- Actions; each answers whether something changed.
  bool CocherNePasConfirmer(bool coche);
  bool ChangerSemaine(bool semaineB, std::string_view texte);
  bool CocherAlerteImpression(bool coche);
  // The limit typed (whole part; outside 1 to 100 refused).
  bool ChangerLimiteImpression(double valeur);
  bool ChoisirSaisieMinutes(bool minutes);
  bool CocherRepartition(bool coche);
  // The student-management box: false (nothing written) when refused; the box then shows the
  // stored state.
  bool CocherGestionEleves(bool coche);
  // The MEF buttons: true for the GEP source.
  bool ChoisirConformiteMEF(bool gep);
  bool CocherAdaptationCouleurs(bool coche);

  // The source name: by how the base was built, the administration tool's name (GEP, or
  // PROECO with "LecturePROSEC").
  [[nodiscard]] static std::string NomSourceMEF(std::uint8_t origine, bool lectureProsec);

 private:
  bool ChangerOptions(const std::function<void(TOptionsProgramme&)>& changer);
  TNetBase* Base() const;
  TContexteApplication& Contexte;
  IServicesPreferencesGenerales& Services;
};

}  // namespace brevanor
