/*
 * Builds choice lists whose rows are painted on demand, and turns the row picked back into a
 * record or a code. Each ListeChoix function collects its values, hands them to cpaChoix and adds
 * columns whose callbacks look values up by row, so the display and Valeurs must keep the same
 * order. The answered row then goes through ValeurDeLigne, and for records through cpaAllerA,
 * which moves the table's current record. Travel durations follow a separate path: they are
 * converted to grid steps for the choice, then back to a duration before an order is sent.
 */
#include "ui/parameters/models/ChoixParametres.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/objects/Classe.h"
#include "kernel/Traduire.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The index numbers passed to NumerosSelonIndex: the first orders the alternations, the second the
// disciplines.
constexpr std::int32_t cpaIndexCode = 3, cpaIndexLibelle = 5;
// Durations closer than this (days, a hundredth of a second) are equal.
constexpr double cpaEcart = 1e-7;

// The dialog's caption and cancel button, one column per width, the rows' values.
TChoixParametre cpaChoix(const char* legende, const char* annuler, std::vector<std::uint32_t> valeurs) {
  TChoixParametre c;
  c.Liste.Legende = TraduireOuCle(legende);
  c.Liste.Annuler = TraduireOuCle(annuler);
  // The count is taken before the vector is moved into Valeurs; read afterwards, it could no
  // longer be relied on.
  c.Liste.NombreLignes = static_cast<std::int32_t>(valeurs.size());
  c.Valeurs = std::move(valeurs);
  return c;
}

// The value of a painter's row (from 0).
std::uint32_t cpaValeur(const std::vector<std::uint32_t>& valeurs, std::int32_t rang) {
  // A row outside the list gives 0 instead of reading past the vector, so painters must treat 0 as
  // having no record.
  return rang >= 0 && rang < static_cast<std::int32_t>(valeurs.size()) ? valeurs[static_cast<std::size_t>(rang)] : 0;
}

// Value 0 never reaches AllerA, so a none row worth 0 returns false and leaves the current record
// alone.
bool cpaAllerA(TNetGenre* table, const TChoixParametre& choix, std::int32_t ligne) {
  std::uint32_t v = 0;
  return table != nullptr && choix.ValeurDeLigne(ligne, v) && v != 0 && table->AllerA(v);
}

}  // namespace

// The answered row counts from 1 and Valeurs from 0: with three values, row 3 gives Valeurs[2] and
// row 4 gives false. The return value is what tells a chosen row worth 0 from no choice, since
// valeur is 0 in both cases.
bool TChoixParametre::ValeurDeLigne(std::int32_t ligne, std::uint32_t& valeur) const {
  valeur = 0;
  const std::int32_t rang = RangDeLigneChoisie(ligne);
  if (rang < 0 || rang >= static_cast<std::int32_t>(Valeurs.size())) return false;
  valeur = Valeurs[static_cast<std::size_t>(rang)];
  return true;
}

// ---- Alternations

std::string TexteAlternanceChoix(TNetBase* base, std::uint32_t alternance) {
  return TAlternance::Code(base, alternance) + " = " + std::to_string(TAlternance::Numerateur(base, alternance)) + "/" +
         std::to_string(TAlternance::NombreSemainesAnnee(base));
}

TChoixParametre ListeChoixAlternances(TNetBase* base, bool avecAucune) {
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  std::vector<std::uint32_t> valeurs;
  if (avecAucune) valeurs.push_back(vide);
  // The empty alternation is filtered out of the indexed rows, so it appears at most once, as the
  // first row.
  for (const std::uint32_t a : NumerosSelonIndex(TAlternance::Table(base), cpaIndexCode))
    if (a != vide) valeurs.push_back(a);
  TChoixParametre c = cpaChoix("FicPrAppAlternances", "FicPrAppBoutonFermer", std::move(valeurs));
  c.Liste.AvecModification = true;
  // The painter holds its own copy of the values, so it survives moves of the list, but it keeps a
  // bare pointer to the base, which must outlive the list.
  c.Liste.Colonnes.push_back({130, 0, MargeLigneChoix, [base, avecAucune, v = c.Valeurs](std::int32_t rang) {
                                // Row 0 is tested before the lookup because its value is the empty
                                // alternation, which may be a real record number and would
                                // otherwise be written out as a code and a fraction.
                                if (avecAucune && rang == 0) return TraduireOuCle("FicPrAppAucune");
                                const std::uint32_t a = cpaValeur(v, rang);
                                return a != 0 ? TexteAlternanceChoix(base, a) : std::string();
                              }});
  return c;
}

bool AppliquerChoixAlternance(TNetBase* base, const TChoixParametre& choix, std::int32_t ligne) {
  return cpaAllerA(TAlternance::Table(base), choix, ligne);
}

// ---- Weightings

TChoixParametre ListeChoixPonderations(TNetBase* base, const std::vector<std::pair<std::uint32_t, bool>>& lignes) {
  std::vector<std::uint32_t> valeurs;
  for (const auto& l : lignes) valeurs.push_back(l.first);
  TChoixParametre c = cpaChoix("FicPrAppPonderations", "FicPrAppBoutonFermer", std::move(valeurs));
  // Filled in the same order as Valeurs, so that flag i belongs to row i.
  for (const auto& l : lignes) c.Drapeaux.push_back(l.second);
  c.Liste.Colonnes.push_back({50, 0, MargeLigneChoix, [base, v = c.Valeurs](std::int32_t rang) {
                                const std::uint32_t p = cpaValeur(v, rang);
                                return p == 0 ? TraduireOuCle("FicPrAppAucune") : TPonderation::GetNom(base, p);
                              }});
  return c;
}

TRect CarrePonderation(const TRect& cellule) {
  // A cell with left 0, top 0 and bottom 20 gives a mark from 2 to 32 across and 4 to 16 down,
  // which leaves 2 pixels before the name at 34.
  return {cellule.Left + 2, cellule.Top + 4, cellule.Left + 32, cellule.Bottom - 4};
}

bool AppliquerChoixPonderation(TNetBase* base, const TChoixParametre& choix, std::int32_t ligne,
                               std::uint32_t& ponderation) {
  if (!choix.ValeurDeLigne(ligne, ponderation)) return false;
  // The move's result is ignored: the caller still gets the weighting and true even if the record
  // could not be made current.
  if (ponderation != 0) (void)cpaAllerA(TPonderation::Table(base), choix, ligne);
  return true;
}

// ---- Election modalities

TChoixParametre ListeChoixModalitesElection() {
  static constexpr std::array<const char*, 6> cles{
      "FicPrAppAucune",
      "FicPrAppModaliteSansCode",
      "FicPrAppModaliteObligatoireCode",
      "FicPrAppModaliteFacultativeCode",
      "FicPrAppModaliteNormaleCode",
      "FicPrAppModaliteExtraCode"};
  // Each value equals its row's rank, so these codes and the captions above must be kept in step.
  TChoixParametre c = cpaChoix("FicPrAppModalitesDElection", "FicPrAppBoutonFermer", {0, 1, 2, 3, 4, 5});
  c.Liste.Colonnes.push_back({140, 0, MargeLigneChoix, [](std::int32_t rang) {
                                return rang >= 0 && rang < 6 ? TraduireOuCle(cles[static_cast<std::size_t>(rang)])
                                                             : std::string();
                              }});
  return c;
}

// ---- Disciplines

TChoixParametre ListeChoixDisciplines(TNetBase* base) {
  TChoixParametre c =
      cpaChoix("FicRessoDisciplines", "FicRessoBoutonFermer", NumerosSelonIndex(TDiscipline::Table(base), cpaIndexLibelle));
  c.Liste.Colonnes.push_back({70, 0, MargeLigneChoix, [base, v = c.Valeurs](std::int32_t rang) {
                                const std::uint32_t d = cpaValeur(v, rang);
                                return d != 0 ? TDiscipline::GetNom(base, d) : std::string();
                              }});
  c.Liste.Colonnes.push_back({120, 0, MargeLigneChoix, [base, v = c.Valeurs](std::int32_t rang) {
                                const std::uint32_t d = cpaValeur(v, rang);
                                return d != 0 ? TDiscipline::GetLibelle(base, d) : std::string();
                              }});
  return c;
}

bool AppliquerChoixDiscipline(TNetBase* base, const TChoixParametre& choix, std::int32_t ligne) {
  return cpaAllerA(TDiscipline::Table(base), choix, ligne);
}

// ---- Travel duration

TChoixDureeTrajet PreparerDureeTrajet(TNetBase* base, double duree) {
  TChoixDureeTrajet c;
  // Without a base or its context both steps stay 0, so the choice offers nothing but a zero
  // duration.
  if (base == nullptr || base->Contexte() == nullptr) return c;
  TContexteApplication& contexte = *base->Contexte();
  c.Maximum = TOutilDuree::DureeVersPas(contexte, TDuree(1.0));
  // Keeps the preselection within the steps offered: if a day makes 48 steps, a duration
  // converting to 60 preselects 48.
  c.Courant = std::clamp(TOutilDuree::DureeVersPas(contexte, TDuree(duree)), 0, c.Maximum);
  return c;
}

std::int32_t AppliquerDureeTrajet(TNetBase* base, std::uint32_t trajet, double duree, std::int32_t pas) {
  if (pas < 0 || base == nullptr || base->Contexte() == nullptr) return DureeTrajetAnnulee;
  const double choisie = TOutilDuree::PasVersDuree(*base->Contexte(), pas).Valeur();
  // Durations are compared rather than steps. If a step is 0.02 day and the stored duration 0.03,
  // choosing one step gives 0.02 and does send an order, while mere rounding differences do not.
  if (std::fabs(choisie - duree) < cpaEcart) return DureeTrajetInchangee;
  TResultatParCode* resultat = nullptr;
  if (ModifierDureeTrajet(base, trajet, choisie, &resultat)) {
    Liberer(resultat);
    return DureeTrajetModifiee;
  }
  // The text is copied before the result is released, because the message is shown afterwards.
  const std::string texte = resultat != nullptr ? resultat->Message() : std::string();
  Liberer(resultat);
  (void)AfficherMessageDonnees(base->Contexte(), texte);
  return DureeTrajetRefusee;
}

}  // namespace brevanor
