/*
 * Prints the school calendar through a list printable with a single drawn column and a single data
 * row, whose drawing callback fills the whole page body. The dialog contents hold the options and
 * the school-year data read from the base; LignesListe copies both into the printable, with the
 * regional names and a freshly built record, so it has to run before the page is drawn. The column
 * layout draws the record's flat list of texts, while the table layout works out its cells
 * straight from the school-year data. Both take their months from MoisCalendrier. Dates are day
 * numbers held as doubles, the whole part being the day.
 */
#include "print/daily/CalendrierImp.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/reference/year/JoursFeries.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableCalendrier, TImprimableListeRessources)

namespace {

constexpr std::uint8_t calTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
constexpr std::int32_t calEcart = 100;  // pixels between calendars
// The member options: the layout (true one column per month), the three contents, the table
// layout (enabling its contents); the lists of calendars per page, first and last month.
constexpr std::int32_t calOptionColonnes = 0, calOptionNumeros = 1, calOptionQuinzaines = 2, calOptionGrises = 3,
                       calOptionTableaux = 4, calListePages = 10, calListeDebut = 11, calListeFin = 12;

// The first day of the school year's month plus k months.
std::pair<int, int> calMois(double debutAnnee, std::int32_t k) {
  // Months are counted from 0 so that division and remainder carry over the year's end. With a
  // year starting in September 2023 and k = 4, n = 8 + 4 = 12, which gives 2024 and month 1.
  const platform::TDateJMA d = platform::DecoderDate(debutAnnee);
  const int n = (d.Mois - 1) + k;
  return {d.Annee + n / 12, n % 12 + 1};
}

using TGroupeCal = IContenuListeRessource::TGroupeMembre;
using TOptionCal = IContenuListeRessource::TOptionMembre;
using TGenreCal = IContenuListeRessource::TGenreControleMembre;
// The controls below refer to these groups by position (0 layout, 1 months, 2 contents), so a
// change of order here must be carried over there.
constexpr TGroupeCal calGroupes[] = {
    {"GroupBoxDisposition", "WinImpressionDisposition", 8, 8, 250},
    {"GroupBoxMoisAImprimer", "FicImpCalendrierMoisAImprimer", 266, 8, 250, true},
    {"GroupBoxContenuDetaille", "WinImpressionContenu", 8, 100, 508},
};
// The option that enables a control closes its entry where there is one: the page count and the
// grey holidays depend on the column layout, the week numbers and fortnight colours on the table
// layout. The two radio buttons share one boolean, calOptionColonnes.
constexpr TOptionCal calControles[] = {
    {TGenreCal::Radios, "RadioButton1ColParMois", "FicImpCalendrierUneColonneParMois", 0, 10, 18, 230, calOptionColonnes, -1,
     "RadioButton1TabParMois", "FicImpCalendrierUnTableauParMois", false, 18, 0, true},
    {TGenreCal::Libelle, "LabelCalendriersParPage", "FicImpCalendrierLabelNbCalendrierParPage", 0, 10, 62, 150, -1,
     calOptionColonnes},
    {TGenreCal::Liste, "ComboBoxCalendriersParPage", nullptr, 0, 170, 60, 50, calListePages, calOptionColonnes},
    {TGenreCal::Libelle, "LabelDu", "FicImpCalendrier_RS_De", 1, 10, 22, 20},
    {TGenreCal::Liste, "ComboBoxMoisDebut", nullptr, 1, 40, 20, 200, calListeDebut},
    {TGenreCal::Libelle, "LabelAu", "FicImpCalendrier_RS_A", 1, 10, 50, 20},
    {TGenreCal::Liste, "ComboBoxMoisFin", nullptr, 1, 40, 48, 200, calListeFin},
    {TGenreCal::Case, "CheckBoxNumeroSemaine", "FicImpCalendrierImprimerNumeroSemaine", 2, 10, 18, 480, calOptionNumeros,
     calOptionTableaux},
    {TGenreCal::Case, "CheckBoxQuinzaine", "FicImpCalendrierImprimerCouleurDesSemaines", 2, 10, 38, 480,
     calOptionQuinzaines, calOptionTableaux},
    {TGenreCal::Case, "CheckBoxJoursFeriesGrises", "FicImpCalendrierJoursFeriesGrises", 2, 10, 58, 480, calOptionGrises,
     calOptionColonnes},
};

// Pads the day to two digits: 4 gives "04", 12 stays "12".
std::string calDeuxChiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// ---- School-year data

std::int32_t TDonneesCalendrier::Semaine(double date) const {
  // Needed before the division: the cast truncates toward zero, so the six days before the year
  // would otherwise land in week 1.
  if (date < DebutAnnee) return 0;
  // Both dates lose their time of day first. Days 0 to 6 after the start give week 1, day 7 gives
  // week 2. There is no upper limit here; Quinzaine does the check against 52.
  return static_cast<std::int32_t>((std::trunc(date) - std::trunc(DebutAnnee)) / 7) + 1;
}

std::uint32_t TDonneesCalendrier::JourScolaire(double date) const {
  const int j = platform::JourDeLaSemaine(date);  // 1 Sunday .. 7
  // Adding 7 keeps the difference from going negative before the remainder. With a week starting
  // on Monday (2), Sunday (1) gives (1 - 2 + 7) % 7 = 6 and Monday gives 0.
  return static_cast<std::uint32_t>((j - static_cast<int>(PremierJourSemaine) + 7) % 7);
}

// JoursOuvres is indexed by school-week day, not by calendar weekday, hence the conversion.
bool TDonneesCalendrier::JourOuvre(double date) const { return JoursOuvres[JourScolaire(date)]; }

// Both ends of a holiday count, and times of day are dropped on either side, so a one-day holiday
// with equal ends matches that whole day.
bool TDonneesCalendrier::Ferie(double date) const {
  const double j = std::trunc(date);
  return std::ranges::any_of(JoursFeries, [j](const auto& f) { return j >= std::trunc(f.first) && j <= std::trunc(f.second); });
}

// Week 0 (before the year) and weeks past 52 belong to no fortnight. Should a week be in both
// domains, fortnight 1 wins.
std::int32_t TDonneesCalendrier::Quinzaine(std::int32_t semaine) const {
  if (semaine < 1 || semaine > 52) return 0;
  if (Quinzaine1.Contient(semaine)) return 1;
  if (Quinzaine2.Contient(semaine)) return 2;
  return 0;
}

// Without a base the structure's defaults are returned: dates at 0, no holiday and unnamed
// fortnights.
TDonneesCalendrier DonneesCalendrierBase(TNetBase* base) {
  TDonneesCalendrier d;
  if (base == nullptr) return d;
  const TGrilleSemaine g = GrilleDeBase(base);
  d.DebutAnnee = g.DebutAnnee, d.FinAnnee = g.FinAnnee;
  d.PremierJourSemaine = g.PremierJourSemaine;
  d.JoursOuvres = g.JoursOuvres;
  d.Quinzaine1 = DomaineFrequence(g, 1), d.Quinzaine2 = DomaineFrequence(g, 2);
  // Names and colours need both a context and the base's information; lacking either, the names
  // stay empty and the colours 0, while the dates and fortnights are still filled.
  if (base->Contexte() != nullptr)
    if (const TypeInfosBase* infos = InfosBases(*base->Contexte(), base->GetNumero())) {
      d.NomsQuinzaines = {RognerImp(infos->NomSemaineQ1()), RognerImp(infos->NomSemaineQ2())};
      // The mask keeps the 24 bits of red, green and blue and drops whatever the upper byte
      // carries.
      d.CouleursQuinzaines = {static_cast<TColor>(CouleurFrequence(*infos, 2, 1)) & 0xFFFFFFu,
                              static_cast<TColor>(CouleurFrequence(*infos, 2, 2)) & 0xFFFFFFu};
    }
  for (const auto& [numero, f] : JoursFeries(base)) d.JoursFeries.emplace_back(f.DateDebut, f.DateFin);
  return d;
}

std::vector<std::pair<int, int>> MoisCalendrier(const TDonneesCalendrier& d, const TOptionsCalendrier& o) {
  std::vector<std::pair<int, int>> m;
  // The bound is inclusive, so a run of 0 still gives one month and 11 gives twelve.
  for (std::int32_t k = 0; k <= o.DeltaMoisDebutFin; ++k) m.push_back(calMois(d.DebutAnnee, o.MoisDebut + k));
  return m;
}

// Builds what the run needs ahead of drawing. The sets of weeks and holidays are filled for both
// layouts, the lines for the column layout alone.
TEnregistrementCalendrier ConstruireCalendrier(const TDonneesCalendrier& d, const TOptionsCalendrier& o,
                                               const platform::TParametresRegionaux& regionaux) {
  TEnregistrementCalendrier e;
  e.Quinzaine1 = d.Quinzaine1, e.Quinzaine2 = d.Quinzaine2;
  // Weeks 1 to 52 that neither fortnight claims, the same range as in Quinzaine.
  for (std::int32_t w = 1; w <= 52; ++w)
    if (!d.Quinzaine1.Contient(w) && !d.Quinzaine2.Contient(w)) e.SansQuinzaine.Inclure(w);
  for (const auto& [debut, fin] : d.JoursFeries)
    for (double j = std::trunc(debut); j <= std::trunc(fin); ++j) {
      // Rounding down, not toward zero, keeps the days before the year out of week 1: one day
      // before gives floor(-1 / 7) + 1 = 0, which the next test rejects.
      const std::int32_t w = static_cast<std::int32_t>(std::floor((j - std::trunc(d.DebutAnnee)) / 7)) + 1;
      // The bitset has 56 bits, so week 55 is the last that set accepts. Bit 0 stays unused
      // because weeks count from 1.
      if (w >= 1 && w <= 55) e.Feries[static_cast<std::size_t>(platform::JourDeLaSemaine(j) - 1)].set(static_cast<std::size_t>(w));
    }
  if (!o.UneColParMois) return e;
  const std::vector<std::pair<int, int>> mois = MoisCalendrier(d, o);
  int plus = 0;
  for (const auto& [a, m] : mois) {
    // The first row of the flat list holds the month names; a row per day follows. With m months,
    // the text of a day in column col sits at day * m + col: for 12 months, day 1 of the third
    // month is at 14.
    e.Lignes.push_back(regionaux.MoisLongs[static_cast<std::size_t>(m - 1)]);
    plus = std::max(plus, platform::JoursDuMois(a, m));
  }
  for (int jour = 1; jour <= plus; ++jour)
    for (const auto& [a, m] : mois) {
      // Short months get an empty text so that each row keeps one entry per month; skipping it
      // would shift the columns of all the texts after it.
      if (jour > platform::JoursDuMois(a, m)) {
        e.Lignes.emplace_back();
        continue;
      }
      const double date = platform::EncoderDate(a, m, jour);
      std::string t = regionaux.JoursCourts[static_cast<std::size_t>(platform::JourDeLaSemaine(date) - 1)] + " " +
                      calDeuxChiffres(jour);
      const std::int32_t q = d.Quinzaine(d.Semaine(date));
      // The fortnight's name goes on working days of the year alone. The marker lets
      // DessinerColonnes split it off again and, by its presence, choose the background colour.
      if (d.DansAnnee(date) && d.JourOuvre(date) && !d.Ferie(date) && q != 0)
        t += std::string(SeparateurQuinzaineCalendrier) + d.NomsQuinzaines[static_cast<std::size_t>(q - 1)];
      e.Lignes.push_back(std::move(t));
    }
  return e;
}

// ---- Printable

std::string TImprimableCalendrier::TitrePage() const {
  const int annee = platform::DecoderDate(Donnees.DebutAnnee).Annee;
  // The second year is that of the day 363 days after the start: a year starting on 1 September
  // 2023 reaches 29 August 2024 and reads 2023 - 2024.
  const int fin = platform::DecoderDate(Donnees.DebutAnnee + 363).Annee;
  return TraduireOuCle("FicImpCalendrierCalendrierScolaire") + " (" + TraduireOuCle("WinConstAnnee") + " " +
         std::to_string(annee) + " - " + std::to_string(fin) + ")";
}

std::int32_t TImprimableCalendrier::TaillePolice() const { return Options().Police.TailleSouhaitee; }

void TImprimableCalendrier::DefinirColonnes() {
  TOptionsImprimableOldListe& o = GetOptionsOldListe();
  // The list's own title takes the place of one of the two header lines.
  o.NombreLignesEnTete = 2 - (o.AvecTitre ? 1 : 0);
  o.CoefficientHauteurLigne = Choix.UneColParMois ? 1.3 : 1.5;
  // One column spans the printable width, and the callback is called for header and data alike. It
  // captures this, so the printable must outlive the column.
  AjouterColonneDessin(
      [this](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
        const TOptionsImprimableOldListe& op = GetOptionsOldListe();
        if (titre && ligne == 0) {
          TRect t = r;
          EtendueLignes(t, 0, op.NombreLignesEnTete - 1);
          // With several calendars on the page, DessinerColonnes gives each its own title, so the
          // header leaves it out. In the table layout the title moves from the centre to the left
          // when the list title is shown.
          if (Choix.UneColParMois && Choix.CalParPage == 0)
            DessinerTitre(c, t, DT_CENTER | DT_VCENTER);
          else if (!Choix.UneColParMois)
            DessinerTitre(c, t, (op.AvecTitre ? 0u : DT_CENTER) | DT_VCENTER);
          return;
        }
        if (!donnee || LigneCourante() == nullptr) return;
        TRect corps = r;
        // Stretches the cell of the single data row from the first line under the header to the
        // last line of the page, counting at least one line.
        EtendueLignes(corps, op.NombreLignesEnTete, op.NombreLignesEnTete + std::max(op.NombreLignesParPage, 1) - 1);
        if (Choix.UneColParMois)
          DessinerColonnes(c, corps);
        else
          DessinerTableaux(c, corps);
      },
      static_cast<std::int32_t>(LargeurImprimable() * 10));
}

void TImprimableCalendrier::DessinerTitre(TCanevasImp& c, const TRect& r, std::uint32_t format) {
  // One point above the list's size. This leaves the canvas font changed, so callers set theirs
  // again before drawing cells.
  TDessinImp::AppliquerPolice(c.Police, Options().Police.Nom, TaillePolice() + 1, Rapport.Convertisseur());
  AppliquerPolice(c, clBlack, StyleGras);
  DessinerTexte(c, r, ".", true, format, TitrePage());
}

// One calendar takes the whole body, two stand side by side in landscape and one above the other
// in portrait, three or four share a two by two grid (three leave the last place empty). In
// landscape, a body 1100 wide with two calendars gives each 500, the second starting at 600.
TRect TImprimableCalendrier::RectangleCalendrier(const TRect& corps, std::int32_t n, std::int32_t i, bool paysage) {
  std::int32_t colonnes = 1, lignes = 1;
  if (n == 2) (paysage ? colonnes : lignes) = 2;
  if (n >= 3) colonnes = lignes = 2;
  const std::int32_t l = (corps.Largeur() - (colonnes > 1 ? calEcart : 0)) / colonnes;
  const std::int32_t h = (corps.Hauteur() - (lignes > 1 ? calEcart : 0)) / lignes;
  // With two columns the calendars go left to right, then down; with one column and two rows, i is
  // the row itself.
  const std::int32_t x = colonnes > 1 ? i % 2 : 0, y = colonnes > 1 ? i / 2 : (lignes > 1 ? i : 0);
  const std::int32_t gauche = corps.Left + x * (l + calEcart), haut = corps.Top + y * (h + calEcart);
  return {gauche, haut, gauche + l, haut + h};
}

void TImprimableCalendrier::DessinerColonnes(TCanevasImp& c, const TRect& corps) {
  const std::vector<std::pair<int, int>> mois = MoisCalendrier(Donnees, Choix);
  const auto m = static_cast<std::int32_t>(mois.size());
  // The column width below divides by the number of months.
  if (m == 0) return;
  std::int32_t jours = 0;
  for (const auto& [a, mo] : mois) jours = std::max(jours, platform::JoursDuMois(a, mo));
  // The same months are drawn n times, once in each calendar's rectangle.
  const std::int32_t n = Choix.CalParPage + 1;
  const bool paysage = Rapport.Options().Orientation != 0;
  std::size_t nomLong = 0;
  for (const std::string& q : Donnees.NomsQuinzaines) nomLong = std::max(nomLong, platform::NombreCaracteres(q));
  for (std::int32_t k = 0; k < n; ++k) {
    const TRect cal = RectangleCalendrier(corps, n, k, paysage);
    // The days of the longest month, the row of month names and, with several calendars, a title
    // row for each.
    const std::int32_t rangs = jours + 1 + (n > 1 ? 1 : 0);
    const std::int32_t h = cal.Hauteur() / std::max(rangs, 1), l = cal.Largeur() / m;
    // The largest font from the list's down to 4 points at which a row and a column hold their texts.
    std::int32_t taille = TaillePolice();
    // The width allows for a sample day text plus the longest fortnight name counted as that many
    // W, a wide letter. Size 4 is accepted without a test, and a list font already at 4 or less is
    // used as it is.
    for (; taille > 4; --taille) {
      TDessinImp::AppliquerPolice(c.Police, Options().Police.Nom, taille, Rapport.Convertisseur());
      const std::int32_t largeur = c.LargeurTexte("SAM.00") + static_cast<std::int32_t>(nomLong) * c.LargeurTexte("W");
      if (h >= c.HauteurTexte("X") + 4 && l >= largeur) break;
    }
    TRect haut = cal;
    if (n > 1) {
      haut.Bottom = haut.Top + h;
      DessinerTitre(c, haut, DT_CENTER | DT_VCENTER);
      // The grid starts at haut.Top in both cases: at the calendar's top, or one row lower under
      // its title.
      haut.Top = haut.Bottom;
    }
    for (std::int32_t rang = 0; rang <= jours; ++rang)
      for (std::int32_t col = 0; col < m; ++col) {
        // Set again for each cell, since the title drawn before used a larger font.
        TDessinImp::AppliquerPolice(c.Police, Options().Police.Nom, taille, Rapport.Convertisseur());
        const TRect r{cal.Left + col * l, haut.Top + rang * h, cal.Left + (col + 1) * l, haut.Top + (rang + 1) * h};
        // Same order as ConstruireCalendrier filled the lines: row by row, one entry per month. An
        // index past the end reads as empty text.
        const std::size_t i = static_cast<std::size_t>(rang * m + col);
        const std::string texte = i < Enregistrement.Lignes.size() ? Enregistrement.Lignes[i] : std::string();
        if (rang == 0) {
          DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, calTous, DT_CENTER | DT_VCENTER, texte);
          continue;
        }
        // A day the month does not have gets neither frame nor background.
        if (texte.empty()) continue;
        const std::size_t sep = texte.find(SeparateurQuinzaineCalendrier);
        // Without the marker, find returns npos and substr takes the whole text.
        const std::string jour = texte.substr(0, sep);
        const std::string nom = sep == std::string::npos ? std::string() : texte.substr(sep + SeparateurQuinzaineCalendrier.size());
        TColor fond = Choix.AvecJFGrises ? clSilver : clWhite;
        // The record carries the name, not the fortnight's number, so the colour is found by
        // comparing names.
        if (!nom.empty()) fond = Donnees.CouleursQuinzaines[nom == Donnees.NomsQuinzaines[0] ? 0 : 1];
        DessinerCellule(c, r, true, clBlack, 0, fond, calTous, DT_VCENTER, jour);
        // Drawn after the cell, in the same rectangle: the day stands on the left, the name on the
        // right.
        if (!nom.empty()) DessinerTexte(c, r, ".", true, DT_RIGHT | DT_VCENTER, nom);
      }
  }
}

TImprimableCalendrier::TMiseEnPageTableaux TImprimableCalendrier::MiseEnPageTableaux(const TRect& corps) const {
  const bool paysage = Rapport.Options().Orientation != 0;
  TMiseEnPageTableaux p{};
  p.ParLigne = paysage ? 4 : 3;
  p.Lignes = paysage ? 3 : 4;
  // A month takes a title row, the fortnight row and seven weekday rows, plus the row of week
  // numbers if asked for.
  p.RangsMois = Choix.AvecNumeroSemaine ? 10 : 9;
  // The extra row per month is the gap under it. In portrait without week numbers, a body 1200
  // high gives 1200 / (10 * 4) = 30 per row; the minimum of 1 keeps the height from reaching zero.
  p.Hauteur = std::max(corps.Hauteur() / ((p.RangsMois + 1) * p.Lignes), 1);
  // The gap between months side by side equals one row height, and is taken from each month's
  // share of the width.
  p.Largeur = corps.Largeur() / p.ParLigne - p.Hauteur;
  return p;
}

void TImprimableCalendrier::DessinerTableaux(TCanevasImp& c, const TRect& corps) {
  const TMiseEnPageTableaux p = MiseEnPageTableaux(corps);
  const std::vector<std::pair<int, int>> mois = MoisCalendrier(Donnees, Choix);
  // Seven columns: the labels, then six weeks. Six are enough, as a month of 31 days that starts
  // on the last day of the week covers 6 + 31 = 37 of the 42 cells.
  const std::int32_t h = p.Hauteur, l = p.Largeur / 7;
  const bool nb = EstNoirEtBlanc();
  const auto police = [&](std::int32_t delta, std::uint8_t style) {
    TDessinImp::AppliquerPolice(c.Police, Options().Police.Nom, std::max(TaillePolice() + delta, 1), Rapport.Convertisseur());
    AppliquerPolice(c, clBlack, style);
  };
  for (std::size_t k = 0; k < mois.size(); ++k) {
    const std::int32_t annee = mois[k].first;
    const std::int32_t m = mois[k].second;
    // Months fill the page left to right, then down: in portrait, with three per line, the fifth
    // month (k = 4) is in the second column of the second line.
    const std::int32_t x0 = corps.Left + static_cast<std::int32_t>(k % static_cast<std::size_t>(p.ParLigne)) * (p.Largeur + h);
    const std::int32_t y0 = corps.Top + static_cast<std::int32_t>(k / static_cast<std::size_t>(p.ParLigne)) * (p.RangsMois + 1) * h;
    const auto cellule = [&](std::int32_t colonne, std::int32_t rang, std::int32_t largeur = 1) {
      return TRect{x0 + colonne * l, y0 + rang * h, x0 + (colonne + largeur) * l, y0 + (rang + 1) * h};
    };
    // The first date shown: the month's first day moved back to the school week's first day.
    const double premier = platform::EncoderDate(annee, m, 1);
    // For a Monday-first week and a month starting on Wednesday, JourScolaire gives 2 and the
    // table starts on the Monday two days earlier. From here on, debut + 7 * s + j is the date in
    // week column s and weekday row j.
    const double debut = premier - Donnees.JourScolaire(premier);
    std::int32_t rang = 0;
    police(0, StyleGras);
    DessinerCellule(c, cellule(0, rang, 7), true, clBlack, StyleGras, clSilver, BordureHaut | BordureGauche | BordureDroite,
                    DT_CENTER | DT_VCENTER, Regionaux.MoisLongs[static_cast<std::size_t>(m - 1)]);
    ++rang;
    if (Choix.AvecNumeroSemaine) {
      police(-1, 0);
      DessinerCellule(c, cellule(0, rang), true, clBlack, 0, clSilver, BordureGauche | BordureDroite, DT_CENTER | DT_VCENTER,
                      TraduireOuCle("FicImpCalendrierNoSem"));
      for (std::int32_t s = 0; s < 6; ++s) {
        const double jour = debut + 7 * s;
        // The number is that of the column's first day; the label stays blank when that day lies
        // outside the school year.
        const std::string t = Donnees.DansAnnee(jour) ? std::to_string(Donnees.Semaine(jour)) : std::string();
        DessinerCellule(c, cellule(s + 1, rang), true, clBlack, 0, clSilver, BordureGauche | BordureDroite,
                        DT_CENTER | DT_VCENTER, t);
      }
      ++rang;
    }
    police(-1, 0);
    DessinerCellule(c, cellule(0, rang), true, clBlack, 0, clSilver, BordureGauche | BordureDroite | BordureBas,
                    DT_CENTER | DT_VCENTER, TraduireOuCle("FicImpCalendrierAbrevQuinzaine"));
    for (std::int32_t s = 0; s < 6; ++s) {
      const double jour = debut + 7 * s;
      // Columns starting outside the year, and weeks in neither fortnight, show the translated
      // abbreviation instead of a name.
      const std::int32_t q = Donnees.DansAnnee(jour) ? Donnees.Quinzaine(Donnees.Semaine(jour)) : 0;
      DessinerCellule(c, cellule(s + 1, rang), true, clBlack, 0, clSilver, BordureGauche | BordureDroite | BordureBas,
                      DT_CENTER | DT_VCENTER,
                      q != 0 ? Donnees.NomsQuinzaines[static_cast<std::size_t>(q - 1)]
                             : TraduireOuCle("FicImpCalendrierAbrevSemaineFeriee"));
    }
    ++rang;
    const auto dansMois = [&](std::int32_t s, std::int32_t j) {
      // The bounds come first so that a neighbour beyond the table counts as outside the month.
      // Comparing the month alone is enough, since 42 days cannot reach the same month of another
      // year.
      return s >= 0 && s < 6 && j >= 0 && j < 7 && platform::DecoderDate(debut + 7 * s + j).Mois == m;
    };
    for (std::int32_t j = 0; j < 7; ++j, ++rang) {
      const double jourNom = debut + j;
      // The row number serves directly as school-week day because debut falls on the first day of
      // the school week.
      const bool ouvert = Donnees.JoursOuvres[static_cast<std::size_t>(j)];
      police(-1, StyleGras);
      // The label's name comes from the real date, so it follows the base's first weekday,
      // whichever it is.
      DessinerCellule(c, cellule(0, rang), true, clBlack, StyleGras, ouvert ? clWhite : clSilver, calTous, DT_VCENTER,
                      Regionaux.JoursCourts[static_cast<std::size_t>(platform::JourDeLaSemaine(jourNom) - 1)]);
      police(0, 0);
      for (std::int32_t s = 0; s < 6; ++s) {
        const double date = debut + 7 * s + j;
        const TRect r = cellule(s + 1, rang);
        if (!dansMois(s, j)) {
          // Only the sides that touch the month or the table's edge.
          std::uint8_t cotes = 0;
          if (j == 0 || dansMois(s, j - 1)) cotes |= BordureHaut;
          if (s == 5 || dansMois(s + 1, j)) cotes |= BordureDroite;
          // A bottom side is needed in the last row alone: a day of the month lying below draws
          // its own full frame, top included.
          if (j == 6) cotes |= BordureBas;
          if (s == 0 || dansMois(s - 1, j)) cotes |= BordureGauche;
          DessinerCellule(c, r, true, clBlack, 0, clWhite, cotes, DT_VCENTER, "");
          continue;
        }
        const std::int32_t semaine = Donnees.Semaine(date);
        const std::int32_t q = Donnees.DansAnnee(date) ? Donnees.Quinzaine(semaine) : 0;
        TColor fond = clWhite;
        // Grey wins over the fortnight's colour for closed weekdays, days outside the year and
        // holidays.
        if (!ouvert || !Donnees.DansAnnee(date) || Donnees.Ferie(date))
          fond = clSilver;
        else if (Choix.AvecQuinzaine && !nb && q != 0)
          fond = Donnees.CouleursQuinzaines[static_cast<std::size_t>(q - 1)];
        DessinerCellule(c, r, true, clBlack, 0, fond, calTous, DT_VCENTER,
                        std::to_string(platform::DecoderDate(date).Jour));
        // In black and white the background cannot tell the fortnights apart, so a shape does.
        if (nb && Choix.AvecQuinzaine && q != 0) {
          // The fortnight's triangle: bottom left for fortnight 1, bottom right for fortnight 2.
          const std::int32_t cote = h - 4 * (h / 5), marge = h / 6;
          const std::int32_t bas = r.Bottom - marge;
          const std::int32_t gauche = q == 1 ? r.Left + marge : r.Right - marge - cote;
          c.Pinceau.Couleur = clBlack;
          // The triangle is filled as strips one pixel high, widening from 1 at the top to the
          // full side at the bottom. For fortnight 1 they grow from the left edge, for fortnight 2
          // from the right edge.
          for (std::int32_t y = 0; y < cote; ++y) {
            const std::int32_t w = y + 1;  // the right angle at the outer bottom corner
            const TRect ligne = q == 1 ? TRect{gauche, bas - cote + y, gauche + w, bas - cote + y + 1}
                                       : TRect{gauche + cote - w, bas - cote + y, gauche + cote, bas - cote + y + 1};
            TDessinImp::Remplir(c, ligne, clBlack);
          }
        }
      }
    }
  }
}

// ---- Dialog contents

const TDeclarationListeRessource DeclarationCalendrier{
    "TFicheImpCalendrier", 0, 0, "vclobdomC", "FicImpCalendrierImpressionCalendrier", 553, 616, false, false,
    nullptr, nullptr,
};

// The school year is read from the base once, here; each run then works on copies of this data.
TContenuCalendrierImp::TContenuCalendrierImp(TNetBase* base)
    : TContenuMembreListe(base, calGroupes, calControles), Donnees(DonneesCalendrierBase(base)) {}

std::vector<TLigneListeRessource> TContenuCalendrierImp::LignesListe(std::int32_t) {
  // Without a printable there is nothing to fill, and no row is returned.
  if (Imprimable == nullptr) return {};
  Imprimable->Donnees = Donnees;
  Imprimable->Choix = Choix;
  Imprimable->Regionaux = *platform::ParametresRegionaux();
  // Built last, from the regional names just stored. The record reflects the options of this
  // moment, so a change of options needs a new call.
  Imprimable->Enregistrement = ConstruireCalendrier(Donnees, Choix, Imprimable->Regionaux);
  TLigneListeRessource l;
  // The calendar has no resources to list; this one row makes the data callback run and draw the
  // page body.
  l.Numero = 1;
  return {l};
}

TImprimableListeRessources& TContenuCalendrierImp::CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                                                  ICatalogueColonnes& catalogue, std::uint8_t mode) {
  TImprimableListeRessources& i = TContenuMembreListe::CreerImprimable(rapport, liste, catalogue, mode);
  // The calendar draws its own page title: the list title is off until the saved options say.
  i.GetOptionsOldListe().AvecTitre = false;
  return i;
}

// Gives the address of the boolean behind an option, so the caller reads and writes it in place.
// The table layout has no control of its own; its value is there for the controls it enables.
bool* TContenuCalendrierImp::ValeurOption(std::int32_t valeur) {
  switch (valeur) {
    case calOptionColonnes: return &Choix.UneColParMois;
    case calOptionNumeros: return &Choix.AvecNumeroSemaine;
    case calOptionQuinzaines: return &Choix.AvecQuinzaine;
    case calOptionGrises: return &Choix.AvecJFGrises;
    case calOptionTableaux: return &unTableau_;
    default: return nullptr;
  }
}

void TContenuCalendrierImp::OptionChangee(std::int32_t valeur) {
  // unTableau_ mirrors the opposite of the column layout. It has to follow each change of the
  // radio buttons, or the week number and fortnight boxes would be enabled for the wrong layout.
  if (valeur == calOptionColonnes) unTableau_ = !Choix.UneColParMois;
}

IContenuListeRessource::TListeMembre TContenuCalendrierImp::ListeMembre(std::int32_t valeur) {
  TListeMembre l;
  const auto& regionaux = *platform::ParametresRegionaux();
  const auto nom = [&](std::int32_t k) {
    const auto [a, m] = calMois(Donnees.DebutAnnee, k);
    return regionaux.MoisLongs[static_cast<std::size_t>(m - 1)] + " " + std::to_string(a);
  };
  if (valeur == calListePages) {
    l.Elements = {"1", "2", "3", "4"};
    l.Index = Choix.CalParPage;
  } else if (valeur == calListeDebut) {
    for (std::int32_t k = 0; k < 12; ++k) l.Elements.push_back(nom(k));
    l.Index = Choix.MoisDebut;
  } else if (valeur == calListeFin) {
    // The list of last months begins at the chosen first month, so its index is directly the
    // length of the run. With a first month of 3 it has nine entries, and index 2 stands for month
    // 5 of the year.
    for (std::int32_t k = Choix.MoisDebut; k < 12; ++k) l.Elements.push_back(nom(k));
    l.Index = Choix.DeltaMoisDebutFin;
  }
  return l;
}

void TContenuCalendrierImp::ChoisirListeMembre(std::int32_t valeur, std::int32_t index) {
  // A negative index, meaning no selection, leaves the options as they are.
  if (index < 0) return;
  if (valeur == calListePages) Choix.CalParPage = std::min(index, 3);
  // Goes through the options' own method since moving the first month also changes the run; the
  // list of last months starts elsewhere afterwards and has to be read again.
  if (valeur == calListeDebut) Choix.ChoisirMoisDebut(index);
  if (valeur == calListeFin) Choix.DeltaMoisDebutFin = index;
  Choix.Borner();
}

void TContenuCalendrierImp::LireOptions(const TProprietes* sac) {
  // Without a bag the current options are kept, but they are still bounded and the mirrored layout
  // is still brought up to date.
  if (sac != nullptr) Choix.Lire(*sac);
  Choix.Borner();
  unTableau_ = !Choix.UneColParMois;
}

// unTableau_ is not saved: LireOptions derives it again from the layout.
void TContenuCalendrierImp::EcrireOptions(TProprietes& sac) { Choix.Ecrire(sac); }

}  // namespace brevanor
