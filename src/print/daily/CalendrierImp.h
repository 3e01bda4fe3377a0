#pragma once
// The school calendar print: the school year of the base for a run of its months, one column
// per month (a line per day) or one small table per month (weeks across, weekdays down), with
// the fortnights, the public holidays and the school-year week numbers; its options kept in
// the dialog's bag, bounded when read; the school-year data it reads from the base.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "platform/Dates.h"
#include "print/lists/ListesRessources.h"

namespace brevanor {

class TProprietes;

struct TOptionsCalendrier {
  bool AvecNumeroSemaine = false, AvecQuinzaine = false, UneColParMois = true, AvecJFGrises = false;
  std::int32_t MoisDebut = 0;           // from the school year's first month, 0 to 11
  std::int32_t DeltaMoisDebutFin = 11;  // months after the first one
  std::int32_t CalParPage = 0;          // calendars per page minus one, 0 to 3

  // Each present key on its own; the month and page indexes out of their lists read 0, the
  // run of months brought back within the year.
  void Lire(const TProprietes& sac);
  void Ecrire(TProprietes& sac) const;
  // The last month kept where it can be: the run shortened or lengthened by the move.
  void ChoisirMoisDebut(std::int32_t mois);
  // The first month plus the run stays within the twelve months.
  void Borner();
};

// What the calendar reads of the school year.
struct TDonneesCalendrier {
  double DebutAnnee = 0, FinAnnee = 0;
  std::uint32_t PremierJourSemaine = 2;  // weekday of the school week's first day, 1 Sunday .. 7
  std::array<bool, 7> JoursOuvres{true, true, true, true, true, false, false};  // by school-week day
  TypeDomaineHebdomadaire Quinzaine1, Quinzaine2;
  std::array<std::string, 2> NomsQuinzaines;
  std::array<TColor, 2> CouleursQuinzaines{};
  std::vector<std::pair<double, double>> JoursFeries;  // first and last day

  // The school-year week of a date, 1 for its first seven days (none before the year: 0).
  std::int32_t Semaine(double date) const;
  bool DansAnnee(double date) const { return date >= DebutAnnee && date <= FinAnnee; }
  bool JourOuvre(double date) const;
  bool Ferie(double date) const;
  // 1 or 2 for a week of that fortnight, 0 else.
  std::int32_t Quinzaine(std::int32_t semaine) const;
  // The school-week day (0 .. 6) of a date.
  std::uint32_t JourScolaire(double date) const;
};
TDonneesCalendrier DonneesCalendrierBase(TNetBase* base);

// The run's record: the fortnights, the weeks of neither, the public holidays by weekday
// (Sunday first; bit w for school week w, up to 55) and, in the column layout, its lines.
struct TEnregistrementCalendrier {
  TypeDomaineHebdomadaire Quinzaine1, Quinzaine2, SansQuinzaine;
  std::array<std::bitset<56>, 7> Feries;
  std::vector<std::string> Lignes;
};
// The months printed, (year, month), in order.
std::vector<std::pair<int, int>> MoisCalendrier(const TDonneesCalendrier& d, const TOptionsCalendrier& o);
// The marker between a day's text and its fortnight's name.
inline constexpr std::string_view SeparateurQuinzaineCalendrier = "$#$";
TEnregistrementCalendrier ConstruireCalendrier(const TDonneesCalendrier& d, const TOptionsCalendrier& o,
                                               const platform::TParametresRegionaux& regionaux);

class TImprimableCalendrier : public TImprimableListeRessources {
  BV_CLASSE(TImprimableCalendrier)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  TDonneesCalendrier Donnees;
  TOptionsCalendrier Choix;
  TEnregistrementCalendrier Enregistrement;
  platform::TParametresRegionaux Regionaux;
  // The page title: "Calendrier scolaire (Année yyyy - yyyy)".
  std::string TitrePage() const;
  void DefinirColonnes() override;

  // The rectangle of calendar i (from 0) of n in the body, with a gap of 100 pixels.
  static TRect RectangleCalendrier(const TRect& corps, std::int32_t n, std::int32_t i, bool paysage);
  // The rectangle of the day cell of a table-layout month (week column 1 .. 6, weekday row 0 .. 6).
  struct TMiseEnPageTableaux {
    std::int32_t ParLigne, Lignes, RangsMois, Hauteur, Largeur;
  };
  TMiseEnPageTableaux MiseEnPageTableaux(const TRect& corps) const;

 private:
  void DessinerColonnes(TCanevasImp& c, const TRect& corps);
  void DessinerTableaux(TCanevasImp& c, const TRect& corps);
  void DessinerTitre(TCanevasImp& c, const TRect& r, std::uint32_t format);
  std::int32_t TaillePolice() const;
};

extern const TDeclarationListeRessource DeclarationCalendrier;

class TContenuCalendrierImp : public TContenuMembreListe<TImprimableCalendrier> {
 public:
  explicit TContenuCalendrierImp(TNetBase* base);
  std::array<std::uint32_t, 3> Comptes() override { return {1, 0, 0}; }
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {0, 0, false, false}; }
  bool Paginer() const override { return true; }
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override;
  bool* ValeurOption(std::int32_t valeur) override;
  void OptionChangee(std::int32_t valeur) override;
  TListeMembre ListeMembre(std::int32_t valeur) override;
  void ChoisirListeMembre(std::int32_t valeur, std::int32_t index) override;
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override;

  TOptionsCalendrier Choix;
  TDonneesCalendrier Donnees;

 private:
  bool unTableau_ = false;  // the table layout, for the controls it enables
};

}  // namespace brevanor
