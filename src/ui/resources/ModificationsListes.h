#pragma once
// The shared resource-list modifications on the kit (their logic: models/ModificationsListes.h):
// the services over the kit's display model, messages and selection window, the choice lists'
// dialog and painters, and the painters of the new-element row of the lists' name columns.
//
// What belongs to windows built above this library (the zoomed timetable window, the entry
// window, the levels, the display options, the current work group) comes through the hooks of
// TServicesModificationsListesKit, which the application installs; a hook not installed
// answers as when that window is not open.
#include <QPainter>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/application/menus/CommandesMenus.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

class TBVbsSkinData;
class TBVSelecAvecHandlers;
class TZoKCustomList;

// ---- The choice lists
// A row of a column drawn with the kit's cell painter, 2 pixels below the top, with the
// column's margin and alignment (over the background already drawn).
void DessinerLigneChoix(QPainter& p, const TColonneChoixListe& colonne, std::int32_t rang, const TRect& rect);
// Row r of the levels' list: the label of NiveauDeRang (r), the default level's text for row 0;
// a 27-pixel left margin.
void DessinerLigneNiveau(QPainter& p, TContexteModificationsListes& k, std::int32_t rang, const TRect& rect);
// Row r of the sites' list: the name of the site at position r + 1 of the sites' index 3.
void DessinerLigneSite(QPainter& p, const TContexteModificationsListes& k, std::int32_t rang, const TRect& rect);

// The common selection dialog on a choice list, beside the anchor (an empty one: over the
// screen's work area), modal: the row chosen as the list numbers its rows (from 1), 0 when it
// is cancelled.
std::int32_t ExecuterChoixListe(const TChoixListe& choix, const TRect& ancre, TBVbsSkinData* skin);
// A civility chosen in that dialog beside cell (colonne, ligne) of the list (no list: over the
// screen's work area); false when it is cancelled or gives no civility.
bool ChoisirCiviliteSousCellule(TNetBase* base, const TZoKCustomList* liste, int colonne, int ligne,
                                std::uint32_t& civilite);

// ---- The new-element row of the name columns (the class, teacher, group and room lists),
// drawn with the list's painter over its cell; nothing on a base open for consultation only. In the list's new-element state: the pending
// text of the teacher list's contents (the list in use is the teachers') or of the class
// lists' (the classes), on the left with a 3-pixel margin.
void DessinerNouvelleLigneNom(TContexteModificationsListes& k, const TZoKCustomList& liste, QPainter& p, const TRect& rect);
// The teacher list's pending text in the new-element state while the teachers' list is in use;
// otherwise "WinAffRessourceAjouter" in bold navy (8 points with the large display, else 7),
// centred.
void DessinerInviteAjouter(TContexteModificationsListes& k, const TZoKCustomList& liste, QPainter& p, const TRect& rect);
// "WinAffRessourceModifier" in the same way, only outside the new-element state.
void DessinerInviteModifier(TContexteModificationsListes& k, const TZoKCustomList& liste, QPainter& p, const TRect& rect);

// The services over the kit: the current display genre, the selections by display genre and
// their lists, the kit's message boxes and selection window.
class TServicesModificationsListesKit : public IServicesModificationsListes {
 public:
  std::uint8_t GenreAffichageCourant() override;
  std::uint8_t IndiceGroupeDeTravail() override { return IndiceGroupe ? IndiceGroupe() : 0; }
  std::vector<std::uint32_t> ElementsSelectionnes(std::uint8_t genreAffichage) override;
  bool RessourceDeLigne(std::uint8_t genreAffichage, std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                        std::uint32_t& numeroPropre, std::uint8_t& genrePropre) override;
  bool ElementDeRessource(std::uint8_t genreAffichage, std::uint32_t ressourceAffichee, std::uint8_t genreAffiche,
                          std::uint32_t ressource, std::uint8_t genre, std::uint32_t& element) override;
  void RemplacerSelection(std::uint8_t genreAffichage, const std::vector<std::uint32_t>& elements) override;
  void ViderSelection(std::uint8_t genreAffichage) override;
  void SelectionnerToutesLesLignes(std::uint8_t genreAffichage) override;
  void ActualiserListe(std::uint8_t option) override;
  bool ConsultationSeule() override;
  bool Question(const std::string& texte, bool afficher) override;
  void Information(const std::string& texte) override;
  bool ConfirmationAvecCase(const std::string& texte, const std::string& texteCase, bool& coche,
                            bool afficher) override;
  // The dialog beside the current display's list control.
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override;
  std::int32_t FenetreSaisie(std::uint32_t& valeur) override { return Saisie ? Saisie(valeur) : 2; }
  std::uint32_t NombreNiveaux() override { return Niveaux ? Niveaux() : 0; }
  std::uint32_t NiveauDeRang(std::uint32_t rang) override { return Rang ? Rang(rang) : 0; }
  std::string LibelleNiveau(std::uint32_t niveau) override { return Libelle ? Libelle(niveau) : std::string(); }
  bool AfficherPartiesDeClasse() override { return PartiesDeClasse != nullptr && *PartiesDeClasse; }
  void DefinirAfficherPartiesDeClasse(bool v) override {
    if (PartiesDeClasse != nullptr) *PartiesDeClasse = v;
  }
  bool AfficherGroupesDeSalles() override { return GroupesDeSalles != nullptr && *GroupesDeSalles; }
  void DefinirAfficherGroupesDeSalles(bool v) override {
    if (GroupesDeSalles != nullptr) *GroupesDeSalles = v;
  }
  bool GrilleZoomOuverte() override { return TrouverGrilleZoom ? TrouverGrilleZoom() : false; }
  void MasquerBlocsFlottants() override {
    if (MasquerBlocsFlottantsZoom) MasquerBlocsFlottantsZoom();
  }
  // The running course context's global sheet emptied, each resource's placed courses added
  // (AjouterCoursPlacesRessourceFiche), shown (AfficherCoursDansFiches) and the sheet refreshed.
  void AfficherCoursDesRessources(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) override;

  // ---- The hooks the application installs (none: as when the window is not open)
  // The zoomed timetable window is open (TrouverInterfaceurAffGrilleZoom); its floating cards
  // hidden (MasquerBlocsFlottants with range 1).
  std::function<bool()> TrouverGrilleZoom;
  std::function<void()> MasquerBlocsFlottantsZoom;
  // The entry window (its modal result, the value typed), the levels, the current work group's
  // index.
  std::function<std::int32_t(std::uint32_t& valeur)> Saisie;
  std::function<std::uint32_t()> Niveaux;
  std::function<std::uint32_t(std::uint32_t rang)> Rang;
  std::function<std::string(std::uint32_t niveau)> Libelle;
  std::function<std::uint8_t()> IndiceGroupe;
  // The display options (the application's; not owned).
  bool* PartiesDeClasse = nullptr;
  bool* GroupesDeSalles = nullptr;
  // The selection window's skin (nil: the application's main skin).
  TBVbsSkinData* Skin = nullptr;
};

// The main menu's list operations these modifications answer (the others keep their "not
// available" answer): the application installs it as the commands' list slot, over its
// list-module context. Each answers whether its orders were sent (select-all: true).
class TCommandesListesModifications : public ICommandesListes {
 public:
  explicit TCommandesListesModifications(TContexteModificationsListes& k) : K(k) {}
  bool AffecterDisciplineSelection(const TCommandeMenu&) override { return ModifierDisciplineSelection(K); }
  bool AffecterCiviliteSelection(const TCommandeMenu&) override { return ModifierCiviliteSelection(K); }
  bool ModifierSiteSelection(const TCommandeMenu&) override { return brevanor::ModifierSiteSelection(K); }
  bool AffecterNiveauSelection(const TCommandeMenu&) override { return ModifierNiveauSelection(K); }
  bool AffecterHSMaxSelection(const TCommandeMenu&) override { return ModifierHSMaxSelection(K); }
  bool AffecterEffectifSelection(const TCommandeMenu&) override { return ModifierEffectifSelection(K); }
  bool ToutSelectionnerRessources(const TCommandeMenu&) override {
    ToutSelectionnerAffichage(K);
    return true;
  }
  // The Extract menu's items on the lists (the item's tag: the mode).
  bool ExtraireMatieres(const TCommandeMenu& c) override { return ExtraireListeAffichage(K, genreaffichage::Matieres, c.Mode); }
  bool ExtraireProfesseurs(const TCommandeMenu& c) override {
    return ExtraireListeAffichage(K, genreaffichage::Professeurs, c.Mode);
  }
  bool ExtraireClasses(const TCommandeMenu& c) override { return ExtraireListeAffichage(K, genreaffichage::Classes, c.Mode); }
  bool ExtraireGroupes(const TCommandeMenu& c) override { return ExtraireListeAffichage(K, genreaffichage::Groupes, c.Mode); }
  bool ExtraireSalles(const TCommandeMenu& c, bool) override { return ExtraireListeAffichage(K, genreaffichage::Salles, c.Mode); }
  // Before the complex courses are precised: the courses that cannot be, or were precised
  // before, taken out with their messages.
  void AvertirCoursDejaPrecises(const TCommandeMenu& c, std::vector<std::uint32_t>& cours) override;

 private:
  TContexteModificationsListes& K;  // not owned
};

}  // namespace brevanor
