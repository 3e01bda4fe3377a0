/*
 * Answers the questions a class list window asks: what to show, what to allow, where to place its
 * panels and how to start a transfer. The base is only read, for the calculation mode and the date
 * of the last transfer, and these two values are what EtatRecuperationClasses expects. Its
 * visibility flags then go into the measures DisposerPreparationClasses lays out. The one lasting
 * state is the installed transfer function, which must be set before
 * RecupererClassesEtServicesPrev can run anything.
 */
#include "forecast/windows/models/PreparationListeClasses.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "kernel/Traduire.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {
constexpr std::uint8_t plcGenreAffichageClasses = 3;
constexpr int plcEcart = 5;

std::string plcDeuxChiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

TVisibiliteColonnesPreparation VisibiliteColonnesPreparation(std::uint8_t genreAffichage, std::uint32_t nombreCalendriers,
                                                             std::uint8_t typeGroupe) {
  TVisibiliteColonnesPreparation v;
  if (genreAffichage != plcGenreAffichageClasses) return v;
  v.Calendrier = nombreCalendriers > 1;
  // Effectif is only ever set to hide the column; for kinds 1 and 3 it stays unset and the column
  // is left as it was.
  if (typeGroupe != 1 && typeGroupe != 3) v.Effectif = false;
  return v;
}

std::string TexteDateHeureRecuperation(double date) {
  const double jour = std::floor(date);
  // The time of day to the second, rounded so that 10:00:00 stored a hair short stays 10:00:00.
  long secondes = std::lround((date - jour) * 86400.0);
  double jourAffiche = jour;
  // Rounding can reach a full day: a fraction of 0.999999 gives 86400 seconds, shown as 0:00:00 of
  // the next day instead of 24:00:00.
  if (secondes >= 86400) {
    secondes -= 86400;
    jourAffiche += 1;
  }
  const int h = static_cast<int>(secondes / 3600), m = static_cast<int>(secondes / 60 % 60),
            s = static_cast<int>(secondes % 60);
  // The hour is not padded, the minutes and seconds are: 9:05:07.
  return platform::FormaterDate("ddddd", jourAffiche) + " " + std::to_string(h) + ":" + plcDeuxChiffres(m) + ":" +
         plcDeuxChiffres(s);
}

TEtatRecuperationClasses EtatRecuperationClasses(bool parClassePrev, double dateDerniereRecuperation) {
  TEtatRecuperationClasses e;
  e.BlocVisible = parClassePrev;
  // Set apart from BlocVisible, so it can be true while the block is hidden; the layout tests the
  // block first.
  e.LibelleVisible = dateDerniereRecuperation > 0;
  if (!e.LibelleVisible) return e;
  const std::string date = TexteDateHeureRecuperation(dateDerniereRecuperation);
  try {
    TraduireFormat("FicPreparationListeClasseDerniereRecup", {TArgFormat(date)}, e.Libelle);
  } catch (const std::exception&) {
    // A translation whose placeholders do not fit: the date alone rather than a wrong format.
    e.Libelle = date;
  }
  return e;
}

bool StructuresParClassePrev(TNetBase* base) {
  const auto* b = dynamic_cast<const TNetBaseZoK*>(base);
  return b != nullptr && LireChamp<ChampModePrev1>(b->InfosLues());
}

double DateDerniereRecuperation(TNetBase* base) {
  const auto* b = dynamic_cast<const TNetBaseZoK*>(base);
  if (b == nullptr) return 0;
  const double date = LireChamp<ChampValeurPrev>(b->InfosLues());
  // An infinite date would pass the "above 0" test and could not be turned into a day and a time,
  // so it reads as never.
  return std::isfinite(date) ? date : 0;
}

bool ModificationClassePermise(bool consultation, bool ligneDeClasse) { return !consultation && ligneDeClasse; }

bool SuppressionClassesPermise(bool consultation, std::uint32_t classesSelectionnees) {
  return !consultation && classesSelectionnees > 0;
}

bool SelectionClassePermise(std::uint32_t classesSelectionnees, bool extension, std::uint32_t niveauSelection,
                            std::uint32_t niveauLigne) {
  // The two levels matter only when a selection exists and is being extended; otherwise
  // niveauSelection is not looked at.
  return classesSelectionnees == 0 || !extension || niveauSelection == niveauLigne;
}

// With a height of 400, a title of 20, a button of 25 and a label of 15, the list starts at 25,
// the block takes 30 + 20 = 50, and the list gets 325, so the block starts at 350. Button and
// label are placed relative to the block, the rest to the window.
TDispositionPreparationClasses DisposerPreparationClasses(const TMesuresPreparationClasses& m) {
  TDispositionPreparationClasses d;
  d.Titre = {0, 0, m.Largeur, m.HauteurTitre};
  const int haut = m.HauteurTitre + plcEcart;
  int bloc = 0;
  if (m.BlocVisible) {
    bloc = m.HauteurBouton + plcEcart;
    if (m.LibelleVisible) bloc += m.HauteurLibelle + plcEcart;
  }
  // In a window too small for the title and the block the list shrinks to 0, never to a negative
  // height.
  const int hauteurListe = std::max(0, m.Hauteur - haut - bloc);
  d.Liste = {0, haut, m.Largeur, hauteurListe};
  if (m.BlocVisible) {
    d.Bloc = {0, haut + hauteurListe, m.Largeur, bloc};
    d.Bouton = {d.Liste.Gauche, plcEcart, d.Liste.Largeur, m.HauteurBouton};
    if (m.LibelleVisible) d.Libelle = {d.Liste.Gauche, plcEcart + m.HauteurBouton + plcEcart, d.Liste.Largeur, m.HauteurLibelle};
  }
  return d;
}

// Returned by reference so that assigning to it installs the transfer, for the whole program.
TRecuperationClassesPrev& RecuperationClassesEtServicesPrev() {
  static TRecuperationClassesPrev recuperation;
  return recuperation;
}

TResultatRecuperationClasses RecupererClassesEtServicesPrev(const std::string& commande) {
  TResultatRecuperationClasses r;
  if (const TRecuperationClassesPrev& f = RecuperationClassesEtServicesPrev()) {
    // An installed transfer that answers false leaves Faite false and the message empty, so a
    // caller must test Faite and not the message alone.
    r.Faite = f();
    return r;
  }
  try {
    TraduireFormat("FicMenus_RS_CommandeNonDisponible", {TArgFormat(commande)}, r.Message);
  } catch (const std::exception&) {
    // If the translated notice cannot be filled, the command's name alone is shown.
    r.Message = commande;
  }
  return r;
}

}  // namespace brevanor
