#pragma once
// The sessions and councils list's logic: the council sessions in name order with their eight
// columns, the councils of the current session below them, the three buttons, the titles and
// the extraction count; the edits of a session's name, dates and period, its deletion, and the
// change of a session's dates or hours that moves its placed councils with it (one base
// transaction: councils that no longer fit are refused when imposed, un-placed when the user
// agrees). In consultation nothing is editable and the button row is hidden.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

// A column of a list: its name, its width at creation, its hint and title keys, right-aligned.
struct TColonneListeConseils {
  const char* Nom;
  int Largeur;
  const char* CleHint;
  const char* CleTitre;
  bool ADroite;
  // The text's distance from the cell's side it is aligned on.
  int Marge = 3;
};
extern const TColonneListeConseils ColonnesSessionsConseil[8];
extern const TColonneListeConseils ColonnesConseilsSession[9];

// The session's record replaced by the model after the cascades of its new dates, then of its
// new hours, have carried its councils and its councils' and participants' unavailabilities
// over: a council keeps its date and time, on its new day and slot; one that no longer fits
// refuses the change when locked (the refusal shown), else the user is asked and Yes un-places
// it. All in one transaction: on any refusal nothing changed.
bool ModifierSessionEtConseils(TNetBase* base, std::uint32_t session, const TypeSessionConseil& modele,
                               IServicesSessionsConseil& services);

// The councils' sort values for the sort column (ColonneTriConseils) written into the extracted
// councils of the session: working values, like the extraction marks, with no order, so that
// sorting works on a read-only base and is never saved. A column with no sort rule leaves the
// largest integer.
void CalculerValeursTriConseils(TNetBase* base, std::uint32_t session);

class TModeleListeSessionsConseil {
 public:
  TModeleListeSessionsConseil(TNetBase* base, IServicesSessionsConseil* services);

  TNetBase* Base() const { return BaseSessions; }
  IServicesSessionsConseil& Servir() { return Services != nullptr ? *Services : Defaut; }
  TContexteSessionsConseil& Contexte() { return ContexteSessionsConseil(BaseSessions); }
  std::uint32_t SessionCourante() { return Contexte().SessionConseilCourante; }

  // ---- Sessions: rows and cells ("1" to "8"), the creation row's text.
  std::vector<std::uint32_t> Sessions() const { return SessionsParNom(BaseSessions); }
  std::string TexteSession(std::uint32_t session, std::string_view colonne);
  // A session's column that cannot be edited: the resolution of a session that has councils.
  bool CelluleFigee(std::uint32_t session, std::string_view colonne);

  // ---- Selection: the sessions of the selected rows; the first becomes current with its
  // weeks (none: no current session, empty weeks); a user's selection is told to the displays.
  void SelectionChangee(const std::vector<std::uint32_t>& sessions);

  // ---- Buttons, titles
  bool BoutonsActifs() { return SessionCourante() != 0; }
  bool BoutonCreerActif() { return SessionCourante() != 0 && !Servir().Consultation(); }
  bool RangeeBoutonsVisible() { return !Servir().Consultation(); }
  // The keys of the three buttons' texts for a display of that width level: the short ones
  // below level 4 or on the councils tab's planning display, else the long ones.
  std::array<const char*, 3> ClesBoutons(std::uint8_t niveauLargeur);
  std::string TitreSessions() const;
  std::string TitreConseils();
  // The extracted councils of the current session, " / ", all its councils.
  std::string TexteExtraction();

  // ---- Councils of the current session: extracted ones in list order, their cells.
  std::vector<std::uint32_t> Conseils();
  std::string TexteConseil(std::uint32_t conseil, std::string_view colonne);
  // The councils sorted on a column: its name kept as the sort column, the values recomputed.
  void TrierConseils(std::string_view colonne);

  // ---- Edits (each refused in consultation); true when the base changed.
  bool EditerNom(std::uint32_t session, const std::string& texte);
  bool EditerDebut(std::uint32_t session, double date);
  bool EditerFin(std::uint32_t session, double date);
  bool EditerPeriode(std::uint32_t session);
  // A council's closing date of marks (0 none); the date the chooser opens on, held in the
  // school year, and whether it offers no date (the council has one).
  bool EditerCloture(std::uint32_t conseil, double date);
  double ClotureAChoisir(std::uint32_t conseil, bool& avecAucuneDate);
  // A modification request on column "4", "5", "8" or "6" (focus 1, 2, 3 or none) opens the
  // session dialog on the current session.
  bool ModifierSession(std::string_view colonne);
  // The creation row: the session dialog in creation.
  bool CreerSession();
  bool DupliquerSession();
  bool Supprimer(std::uint32_t session);

 private:
  bool ModifierDates(std::uint32_t session, TypeSessionConseil a);

  TNetBase* BaseSessions;
  IServicesSessionsConseil* Services;
  IServicesSessionsConseil Defaut;
};

// A length of the session's places as hours and minutes ("" when the session has no place length).
std::string TexteDureePlacesSession(TNetBase* base, std::uint32_t session, std::uint32_t places);

}  // namespace brevanor
