#pragma once
// The council session dialog's rules: a new session's defaults or the session's copy, its
// name and dates, its resolution (slots per course hour), the course hours its day starts at
// and lasts, the default council duration, the maximum of councils, and the start and end time
// of each slot (the time labels). Validating checks the name and the dates, then runs every
// order of the creation or the modification in one base transaction: on any refusal nothing
// is recorded and the dialog stays open with the user's entries.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

class TModeleDialogueSession {
 public:
  // Creation when session is 0; focus 0 none, 1 start hour, 2 day duration, 3 maximum.
  TModeleDialogueSession(TNetBase* base, IServicesSessionsConseil* services, std::uint32_t session,
                         std::uint8_t focus = 0);

  IServicesSessionsConseil& Servir() { return Services != nullptr ? *Services : Defaut; }
  bool Creation() const { return Session == 0; }
  std::uint32_t SessionEditee() const { return Session; }
  std::uint8_t Focus() const { return ChampFocus; }

  // ---- The working record and the grid's terms
  TypeSessionConseil Article;
  std::uint32_t S() const { return Article.PlacesParSequence; }
  std::uint32_t N() const { return Article.DureeParJour; }
  // The first session row and the end row, in slots from the top of the offered hours.
  std::uint32_t F = 0, E = 0;
  std::uint32_t Decalage = 0;
  // Grid places per course hour, course hours of the grid day, the course hour in minutes,
  // the offered hours.
  std::uint32_t P = 1, H = 0, L = 60, HeuresOffertes = 0;
  std::string Nom() const { return LireTexteCourt(&Article.Libelle); }

  // ---- Resolutions 1, 2, 4, 6: enabled, checked, caption.
  bool ResolutionActive(std::uint32_t s) const;
  std::string LegendeResolution(std::uint32_t s) const;
  void ChoisirResolution(std::uint32_t s);

  // ---- The three lists: items and chosen item; choosing item k.
  std::vector<std::string> ItemsDebut() const;
  std::size_t ItemDebut() const;
  void ChoisirDebut(std::size_t k);
  std::vector<std::string> ItemsDuree() const;
  std::size_t ItemDuree() const { return N() / S() - 1; }
  void ChoisirDuree(std::size_t k);
  std::vector<std::string> ItemsDureeConseil() const;
  void ChoisirDureeConseil(std::size_t k) { Article.DureeParDefaut = static_cast<std::uint32_t>(k) + 1; }
  // The length of L in hours and minutes, and that of n course hours.
  std::string TexteHeures(std::uint32_t n = 1) const;

  // ---- Name, dates, maximum
  void DefinirNom(const std::string& texte);
  bool NomUtilise() const { return NomDejaPris; }
  bool ValidationPossible() const { return !Nom().empty(); }
  void DefinirDebut(double date);
  void DefinirFin(double date);
  void DefinirMaximum(const std::string& texte);
  std::string TexteMaximum() const { return Article.NbMaxConseils == 0 ? "-" : std::to_string(Article.NbMaxConseils); }

  // ---- Time labels of the slots (0 .. N - 1), edge 0 start, 1 end; 0 no time.
  double Horaire(std::uint32_t rang, std::uint8_t bord) const;
  std::string TexteHoraire(std::uint32_t rang, std::uint8_t bord) const;
  // An entry on a label: nothing when cancelled (nullopt), an empty text clears it, else its
  // time; a change of a label that had a time moves the later ones too unless the entry is
  // not to be carried over.
  void SaisirHoraire(std::uint32_t rang, std::uint8_t bord, const std::optional<std::string>& saisie,
                     bool sansRepercussion);
  bool HorairesIncomplets() const;

  // ---- The grid of the session's rows over the offered hours, and the drags of its edges.
  // The grid's columns: the short names of the school week's open days.
  std::vector<std::string> JoursGrille() const;
  // The grid's rows: the offered hours' slots, more when the session or its move reaches further.
  std::uint32_t LignesGrille() const;
  // The title of a row at a course-hour boundary (the start time of its grid place, the end of
  // the last place after the grid day; empty past it) and empty inside a course hour.
  std::string TitreLigne(std::uint32_t ligne) const;
  // The hour strip beside the session: the time at each of its course-hour boundaries, the last
  // one the end of its last slot.
  std::vector<std::string> TextesBandeau() const;
  enum class TBordSession : std::uint8_t { Haut, Bas, Tout };
  // The rows [first, end) the session would cover with that edge (or the whole session) moved
  // by so many rows, in whole course hours and within the allowed range: the top between 24
  // course hours above the end (row 0 at least) and one hour above it, the bottom between one
  // and 24 hours below the top, the whole session from row 0 to one hour past the grid day.
  std::pair<std::uint32_t, std::uint32_t> PlageGlissee(TBordSession bord, std::int32_t lignes) const;
  // The drag released there: true when the session moved. Its labels follow their rows, the
  // new rows take their default times; the day start follows the top.
  bool Glisser(TBordSession bord, std::int32_t lignes);

  // ---- Validation: true when the session was created or changed (the dialog closes).
  bool Valider();
  std::uint32_t SessionCreee() const { return Creee; }

 private:
  void SauverHoraires();
  void CalculerHoraires();
  double HoraireParDefaut(std::uint32_t ligne, std::uint8_t bord) const;
  bool Enregistrer();

  TNetBase* Base;
  IServicesSessionsConseil* Services;
  IServicesSessionsConseil Defaut;
  std::uint32_t Session;
  std::uint8_t ChampFocus;
  bool SansConseil = true;
  bool NomDejaPris = false;
  std::uint32_t Creee = 0;
  // By slot then edge; the saved ones by row of the offered hours.
  std::map<std::pair<std::uint32_t, std::uint8_t>, double> Horaires;
  std::map<std::pair<std::uint32_t, std::uint8_t>, double> Sauves;
  std::uint32_t FSauve = 0, ESauve = 0;
};

}  // namespace brevanor
