/*
 * Declares the groups and tabs of a parameters window as two constant tables, and works out for
 * one tab whether it is shown and which page class it opens. The tables are joined by the group
 * code, which must be spelt alike in both. The two functions keep no state: they question
 * IConditionsPagesParametres at each call, so an answer holds only until the base, the rights or
 * the features change.
 */
#include "ui/parameters/models/PagesParametres.h"

namespace brevanor {

namespace {

using C = TConditionOnglet;

// The order here is the order of the groups; the first one carries the code of
// GroupeParametresParDefaut.
constexpr TDescriptionGroupeParametres pagesGroupes[] = {
    {"ETAB", "WinEtatPageEtablissement"},  {"GEN", "WinEtatPageGeneraux"}, {"PREF", "WinEtatTitrePreferences"},
    {"PLAC", "FicParametrePlacement"},     {"FAM", "FicParametrePageFamille"},
};

// Fields left out take the defaults of the structure: parameter -1, condition Toujours, family
// genre 0. Several tabs share one page class and are told apart by the parameter; the four family
// tabs share even that (6) and differ by their genre, so a genre can only be given after an
// explicit condition.
constexpr TDescriptionOngletParametres pagesOnglets[] = {
    {"ETAB", "IDENT", "WinEtatIdentite", "TFrameParametreContainerEtablissementIdentite"},
    {"ETAB", "ENTETE", "WinEtatEntete", "TFrameEtablissementLogo"},
    {"ETAB", "HORAIRES", "WinEtatPageHoraires", "TFicheParametreEtablissementHoraires"},
    {"ETAB", "MIJOURNEE", "WinEtatMiJournee", "TFicheParametreEtablissementMiJournee"},
    {"ETAB", "ANNEESCO", "WinEtatAnneeScolaire", "TFicheAnneeScolaire"},
    {"ETAB", "PERIODES", "WinEtatPeriodes", "TFichePeriodes"},
    {"ETAB", "DEMIPENSION", "WinEtatPageDemiPension", "TFicheParametreEtablissementDemiPension"},
    {"ETAB", "RECRE", "WinEtatInterclasses", "TFicheParametreEtablissementRecreations"},
    {"ETAB", "SITE", "WinEtatSites", "TFicheParametreEtablissementSites", 8},
    {"GEN", "ALT", "WinEtatAlternances", "TFicheSaisieParametresEnListe", 0},
    {"GEN", "POND", "WinEtatPagePonderation", "TFicheSaisieParametresEnListe", 1},
    {"GEN", "DISC", "WinEtatPageDiscipline", "TFicheSaisieParametresEnListe", 2},
    {"GEN", "NIV", "WinEtatPageNiveau", "TFicheSaisieParametresEnListe", 3, C::NiveauClasse},
    {"GEN", "MODALITE", "WinEtatPageModalite", "TFicheSaisieParametresEnListe", 4, C::Modalite},
    {"GEN", "MOTABS", "WinEtatPageAbsence", "TFicheSaisieParametresEnListe", 5, C::Absences},
    {"GEN", "LIBCOURS", "WinEtatLibelleCours", "TFicheSaisieParametresEnListe", 7},
    {"PREF", "PAGEGEN", "FicEtatPageGenerale", "TFicheParamPrefGenerales"},
    {"PREF", "SAUVARCH", "FicParametrePreferencesSauvegardeEtArchivage", ""},
    {"PREF", "HTML", "FicParametrePreferencesOptionsHTML", "TFrameParametrePreferencesHTML"},
    {"PREF", "PAGERESS", "FicEtatPageRessources", "TFicheParametrePreferencesRessources"},
    {"PREF", "COULEURS", "FicParametrePreferencesCouleurs", "TFrameParametrePreferencesCouleurs"},
    {"PLAC", "PLACCOURSMAN", "FicParametrePlacementCoursManuel", "TFicheParametrePreferencesPlacement"},
    {"PLAC", "PLACCOURSAUTO", "FicParametrePlacementCoursAuto", "TFicheParametrePreferencesPlacement"},
    {"PLAC", "PLACRENC", "FicEtatPagePlacementRencontre", "TFicheParametreRencontre", -1, C::Rencontre},
    {"PLAC", "OPTIMZOK", "FicParametreOptimisationZOK", "TFicheParametreOptimZOK"},
    {"FAM", "FAMMAT", "FicParametreFamillesMatieres", "TFicheSaisieParametresEnListe", 6, C::Toujours, 1},
    {"FAM", "FAMPROF", "FicParametreFamillesProfesseurs", "TFicheSaisieParametresEnListe", 6, C::Toujours, 2},
    {"FAM", "FAMCLASSE", "WinConstClasses", "TFicheSaisieParametresEnListe", 6, C::Toujours, 4},
    {"FAM", "FAMELEVE", "FicParametreFamillesEleves", "TFicheSaisieParametresEnListe", 6, C::Eleves, 7},
};

}  // namespace

// The spans point into constant arrays that last as long as the program, so callers may keep them.
std::span<const TDescriptionGroupeParametres> GroupesParametresDeclares() { return pagesGroupes; }
std::span<const TDescriptionOngletParametres> OngletsParametresDeclares() { return pagesOnglets; }

bool OngletParametresAffiche(TConditionOnglet condition, IConditionsPagesParametres& conditions) {
  switch (condition) {
    case C::Toujours:
      return true;
    case C::NiveauClasse:
      return conditions.Fonctionnalite("GestionNiveauClasse");
    case C::Modalite:
      return conditions.Fonctionnalite("GestionModalite");
    case C::Rencontre:
      return conditions.Fonctionnalite("GestionRencontre");
    case C::Eleves:
      return conditions.GererEleves();
    // The rights count only in consultation: with the feature on, an ordinary session shows the
    // tab without asking for them. In consultation one right alone is not enough; DroitAbsences
    // true and DroitMotifAbsence false hides it.
    case C::Absences: {
      if (!conditions.Fonctionnalite("GestionAbsences")) return false;
      if (!conditions.SessionEnConsultation()) return true;
      return conditions.DroitAbsences() && conditions.DroitMotifAbsence();
    }
  }
  // Reached only by a value outside the enumeration, which hides the tab.
  return false;
}

std::string ClassePageOnglet(const TDescriptionOngletParametres& onglet, IConditionsPagesParametres& conditions) {
  // ClassePage is read without a null test, so a tab without its own class must hold an empty
  // string, as SAUVARCH does.
  if (*onglet.ClassePage != '\0') return onglet.ClassePage;
  switch (conditions.GenreApplication()) {
    case TGenreApplicationParametres::MonoPoste:
      return "TFicheParametreSauvegardeVedaderir";
    case TGenreApplicationParametres::Client:
      return "TFicheParametreSauvegardeClient";
    case TGenreApplicationParametres::Autre:
      break;
  }
  // An empty result means that this kind of application has no such page, so callers must test for
  // it before looking up a class.
  return {};
}

}  // namespace brevanor
