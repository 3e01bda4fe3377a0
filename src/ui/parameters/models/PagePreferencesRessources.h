#pragma once
// The resource preferences page of the parameters window without a window: the naming of
// generated class parts (class name first, subject code, the suffix pattern whose last "#"
// the list shows as "x"), the way part names are shown and the naming of groups after the
// administration's (the session's display preferences), the default contribution of
// teachers and the discipline in the titles of teachers' timetables (the base's settings,
// through their setters), with what is shown and enabled, and one action per control.
#include <cstdint>
#include <string>
#include <vector>

#include "netbase/ContexteApplication.h"

namespace brevanor {

struct TypeInfosBase;

// How part names are shown (AffichageNomParties).
enum : std::uint8_t { NomPartiesAbrege = 0, NomPartiesComplet = 1, NomPartiesPartiel = 2 };

// The session's display preferences the page sets: the part names shown, 2 at the session's
// start; one record per application context (made on first use).
struct TPreferencesSessionParties : TContexteApplication::IExtension {
  std::uint8_t AffichageNomParties = NomPartiesPartiel;
};
TPreferencesSessionParties& PreferencesSessionParties(TContexteApplication& contexte);

// What the page asks of the rest of the program; each default does nothing.
class IServicesPageRessources {
 public:
  virtual ~IServicesPageRessources() = default;
  // The groups named after the matching groups of the administration base at their import
  // (the session's display preferences; off by default).
  [[nodiscard]] virtual bool NommerGroupesCommeGroupesAdministratifs() { return false; }
  virtual void SetNommerGroupesCommeGroupesAdministratifs(bool valeur) { (void)valeur; }
  // The edition imports the administration's groups (the feature ImportGEP), and the name
  // shown of its staff administration base.
  [[nodiscard]] virtual bool ImportGEP() { return false; }
  [[nodiscard]] virtual std::string NomBaseAdministrative() { return "GEP"; }
  // The base marked changed.
  virtual void SignalerModification() {}
  // The zoomed timetable window, when open, redraws its titles.
  virtual void RafraichirTitresGrilleZoom() {}
};

// The suffix as the list shows it (its last character "x") and as it is stored (its last
// character "#", at most 255 characters); an empty text stays empty.
[[nodiscard]] std::string SuffixeAffiche(const std::string& stocke);
[[nodiscard]] std::string SuffixeStocke(const std::string& affiche);

// The highest default contribution, in days (99 hours).
inline constexpr double QuotiteMaximum = 99.0 / 24;

class TPagePreferencesRessources {
 public:
  // Nothing is owned; consultation: the base is open read-only.
  TPagePreferencesRessources(TContexteApplication& contexte, IServicesPageRessources& services, bool consultation);

  // The page made: every value read under the building flag.
  void Creation();

  const bool Consultation;
  bool EnConstruction = false;
  // ---- Part names.
  bool AvecNomClasse = false, AvecCodeMatiere = false;
  std::vector<std::string> Suffixes;  // the list's three items
  std::string Suffixe;                // the list's text
  bool NomPartiesCompletCoche = false, NomPartiesPartielCoche = false;
  // ---- The groups' option: shown with the feature, its text, its state.
  bool OptionNommerGroupesVisible = false;
  std::string TexteOptionNommerGroupes;
  bool NommerGroupes = false;
  // ---- Teachers.
  double Quotite = 0;  // days
  std::string TexteQuotite;
  bool GroupeProfesseursVisible = true;  // hidden in consultation
  bool AfficherDiscipline = false;
  // Enabled: the naming boxes and list, the contribution and the groups' option (the part
  // name boxes and the discipline stay enabled: they are display choices).
  [[nodiscard]] bool ModificationsActives() const { return !Consultation; }

  // ---- Actions.
  void CocherNomClasse(bool coche);
  void CocherCodeMatiere(bool coche);
  // The list's text chosen (the one shown changes nothing).
  void ChoisirSuffixe(const std::string& texte);
  // A click on the part-name box of that tag (1 or 2), now checked or not.
  void CliquerNomParties(std::uint8_t tag, bool coche);
  void CocherNommerGroupes(bool coche);
  // A validated entry of the contribution (days): false when outside 0 to 99 hours.
  bool SaisirQuotite(double jours);
  void CocherDiscipline(bool coche);

 private:
  void LireNomParties();
  void LireQuotite();
  TypeInfosBase* Infos() const;
  TContexteApplication& Contexte;
  IServicesPageRessources& Services;
};

}  // namespace brevanor
