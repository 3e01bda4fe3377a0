#pragma once
// The state the menu rules read, set field by field: the program and its base as the File menu
// reads them, the current display by its keys, the selections by genre, the extraction, the
// windows open and the periods. The tests of each menu's rules derive their own.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusRegles.h"

namespace brevanor {

struct TEtatMenusEssai : IEtatMenus {
  bool Consultation = false;
  std::set<std::string, std::less<>> Fonctions;
  bool Session = true;
  std::string Fichier = "/ecole/Lycee.ZOK";
  std::uint8_t Origine = 0;  // what the base was built from
  std::uint32_t Etablissements = 1;
  bool Eleves = true;
  bool Imprimer = true, PressePapier = false, Html = false, Recentes = false, Debut = false;
  std::uint8_t Type = 0, Genre = 2;
  std::string Groupe, Onglet, Affichage, Fiche;
  std::map<std::uint8_t, std::uint32_t> Selections;
  std::uint32_t Extraits = 0;
  bool ZoomOuvert = false, CoursDeRessource = false, Planning = false;
  bool Periodes = false, AnneeComplete = true, Cloturee = false;
  std::string Periode;

  bool EnConsultation() const override { return Consultation; }
  bool Fonctionnalite(std::string_view cle) const override { return Fonctions.contains(cle); }
  bool SessionOuverte() const override { return Session; }
  std::string NomFichierBase() const override { return Fichier; }
  std::uint8_t BaseConstruiteDepuis() const override { return Origine; }
  std::uint32_t NombreEtablissements() const override { return Etablissements; }
  bool EtablissementQualifie() const override { return true; }
  bool AvecEleves() const override { return Eleves; }
  std::uint32_t NombreProfesseurs() const override { return 10; }
  bool EnseignantsGEPPresents() const override { return true; }
  std::uint8_t GenreAffichageCourant() const override { return Genre; }
  bool DroitExportCalendriers() const override { return true; }
  bool FenetreCourantePeutImprimer() const override { return Imprimer; }
  bool PressePapierAvecTexte() const override { return PressePapier; }
  bool PublicationHTMLPossible() const override { return Html; }
  bool BasesRecentesAffichees() const override { return Recentes; }
  bool MenuDebutAffiche() const override { return Debut; }

  std::uint8_t TypeAffichageCourant() const override { return Type; }
  bool EstGroupe(std::string_view g) const override { return g == Groupe; }
  bool EstOnglet(std::string_view g, std::string_view t) const override { return g == Groupe && t == Onglet; }
  bool EstAffichage(std::string_view g, std::string_view t, std::string_view d) const override {
    return EstOnglet(g, t) && d == Affichage;
  }
  bool FicheCouranteEst(std::string_view classe) const override { return classe == Fiche; }
  std::uint32_t NombreSelectionnes(std::uint8_t genre) const override {
    const auto it = Selections.find(genre);
    return it == Selections.end() ? 0 : it->second;
  }
  std::uint32_t NombreCoursExtraits() const override { return Extraits; }
  bool GrilleZoomOuverte() const override { return ZoomOuvert; }
  bool FicheCoursDeRessourceOuverte() const override { return CoursDeRessource; }
  bool FenetrePlanningOuverte() const override { return Planning; }
  bool BaseAvecPeriodes() const override { return Periodes; }
  std::uint32_t NombrePeriodes() const override { return Periodes ? 3 : 0; }
  bool SemainesAnneeComplete() const override { return AnneeComplete; }
  bool PeriodeCouranteCloturee() const override { return Cloturee; }
  std::string NomPeriodeCourante() const override { return Periode; }
};

// The menus made and the rules applied over that state.
inline TModeleMenus AppliquerReglesEssai(const IEtatMenus& etat, bool avecBase = true) {
  TModeleMenus m = CreerModeleMenus();
  TContexteMiseAJourMenusVedaderir(etat, avecBase).MettreAJour(m);
  return m;
}

}  // namespace brevanor
