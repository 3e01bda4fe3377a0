#pragma once
// The rules of the merge option window without a widget: which panels show for the run's
// flags, the choice of the period (or whole calendar) of this base that receives the other
// base's timetable, the council and meeting sessions that come along, the absences, the
// establishment, and when the merge button is enabled; on OK the choices go to the options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "admin/bases/FusionBases.h"

namespace brevanor {

class TNetBase;

// A period of one of this base's calendars.
struct TPeriodeChoixFusion {
  std::string Nom;
  TypeDomaineHebdomadaire Semaines{};
  std::uint32_t Couleur = 0;
  bool Cloturee = false;
  // Its hint: its name, " (", the first day of its first week, " - ", the last day of its last
  // week and ") ", the weeks counted from the school year's start.
  std::string Bulle;
};
// The list of a calendar (rank 1 or 2): its number, its title, its periods.
struct TListePeriodesFusion {
  std::uint32_t Calendrier = 0;
  std::string Titre;
  std::vector<TPeriodeChoixFusion> Periodes;
  bool AvecCloture() const;
};
// A session of the other base (a council or a meeting): its record and its row's text.
struct TSessionFusion {
  std::uint32_t Numero = 0;
  std::string Libelle;
};

// An establishment of this base as the establishment line shows it: its kind and a blank (none
// without a kind), its name, " - " and its national number; its code the first 8 characters of that number.
struct TEtablissementFusion {
  std::string Libelle, Code;
};
// None when the base has no such establishment.
std::optional<TEtablissementFusion> EtablissementFusion(TNetBase* base, std::uint32_t etablissement);

// The period lists of the calendars of rank 1 and 2 of a base (a list without period left out);
// the title "FicCreateCalendrier", with the calendar's name when the base has several; each
// period's hint dated from the base's school year.
std::vector<TListePeriodesFusion> ListesPeriodesFusion(TNetBase* base);

class TModeleChoixOptionsFusion {
 public:
  static constexpr int ListeConseils = 0, ListeRencontres = 1;

  TModeleChoixOptionsFusion() = default;
  TModeleChoixOptionsFusion(const TOptionsFusionZoK& options, std::vector<TListePeriodesFusion> periodes,
                            std::vector<TSessionFusion> conseils, std::vector<TSessionFusion> rencontres);

  std::uint8_t Drapeaux() const { return Drapeaux_; }
  // Panels shown.
  bool PanneauDates() const { return (Drapeaux_ & FusionCalendriersDifferents) != 0; }
  bool PanneauPeriodes() const { return !PanneauDates() && (Drapeaux_ & FusionPeriodeAChoisir) != 0; }
  bool PanneauEtablissement() const { return (Drapeaux_ & FusionEtablissementAChoisir) != 0; }
  bool PanneauAbsences() const { return (Drapeaux_ & FusionDonneesQuotidiennes) != 0; }
  bool PanneauSessions() const;
  bool PanneauAutresDonnees() const { return PanneauAbsences() || PanneauSessions(); }
  // The key of the absences box's text.
  std::string CleAbsences() const;

  // The period lists and the choice.
  const std::vector<TListePeriodesFusion>& Periodes() const { return Periodes_; }
  std::uint32_t CalendrierChoisi() const { return Calendrier_; }
  const TypeDomaineHebdomadaire& SemainesChoisies() const { return Semaines_; }
  // A click on a period (its choice when it is not closed) or on a list's title (the whole
  // calendar, when none of its periods is closed).
  void CliquerPeriode(std::size_t liste, std::size_t periode);
  void CliquerTitrePeriodes(std::size_t liste);
  bool TitreCoche(std::size_t liste) const;
  bool PeriodeCochee(std::size_t liste, std::size_t periode) const;

  // "Add the courses" box of the dates panel.
  bool AjouterCours() const { return AjouterCours_; }
  void CocherAjouterCours(bool v) { AjouterCours_ = v; }
  bool FusionnerActif() const;

  // The session lists: the full list, the chosen ones, a click on a row (toggle) or on the
  // title (all, or none when all were), the box of the list.
  const std::vector<TSessionFusion>& Sessions(int liste) const { return liste == ListeConseils ? Conseils_ : Rencontres_; }
  bool SessionChoisie(int liste, std::size_t i) const;
  bool TousChoisis(int liste) const;
  void CliquerSession(int liste, std::size_t i);
  void CliquerTitreSessions(int liste);
  bool CaseSessions(int liste) const;
  void CocherCaseSessions(int liste, bool v);

  bool Absences() const { return Absences_; }
  void CocherAbsences(bool v) { Absences_ = v; }
  // The establishment that receives the data: its code (what the options get) and its line.
  std::string CodeEtablissement;
  std::string LibelleEtablissement;
  // With the establishment panel, this base's main establishment (the code left as it was and
  // the line empty when the base has none).
  void PreparerEtablissement(TNetBase* destination);
  // The establishment carrying the current code, 0 when none (the chooser is then not offered).
  std::uint32_t EtablissementDuCode(TNetBase* destination) const;
  // The establishment chosen: its code and its line; false when it does not exist.
  bool ChoisirEtablissement(TNetBase* destination, std::uint32_t etablissement);

  // The choices given to the run's options (after OK).
  void Appliquer(TOptionsFusionZoK& options) const;

 private:
  std::vector<bool>& Choix(int liste) { return liste == ListeConseils ? ConseilsChoisis_ : RencontresChoisies_; }
  const std::vector<bool>& Choix(int liste) const {
    return liste == ListeConseils ? ConseilsChoisis_ : RencontresChoisies_;
  }
  std::uint8_t Drapeaux_ = FusionCalendriersEgaux;
  std::vector<TListePeriodesFusion> Periodes_;
  std::vector<TSessionFusion> Conseils_, Rencontres_;
  std::vector<bool> ConseilsChoisis_, RencontresChoisies_;
  std::uint32_t Calendrier_ = 0;
  TypeDomaineHebdomadaire Semaines_{};
  bool AjouterCours_ = false;
  bool Absences_ = false;
};

}  // namespace brevanor
