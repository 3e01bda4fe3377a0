#pragma once
// The council sessions ("SESSIONCONSEIL", module 142): spans of school days holding class
// councils, each with its own daily grid of council places laid over or after the timetable
// day. Every session belongs to a period; deleting a session first deletes what lives in it
// (its councils, the courses that hinder it, its session hours, its participants'
// unavailabilities).
#include <cstdint>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleSessionConseil = 142;
inline constexpr std::uint32_t LargeurLibelleSessionConseil = 20;

struct TypeSessionConseil {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LargeurLibelleSessionConseil> Libelle;
  double DateDebut = 0;
  double DateFin = 0;
  std::uint32_t PlaceRelativeAZoZ = 0;
  std::uint32_t PlacesParSequence = 0;
  std::uint32_t DureeParJour = 0;
  std::int32_t JoursDansSession = 0;
  std::int32_t PlacesDansSession = 0;
  std::uint32_t DureeParDefaut = 0;
  std::uint32_t PeriodeSessionConseil = 0;
  std::uint32_t Reserve = 0;
  std::int32_t NbMaxConseils = 0;
};

extern const TGenreTable GenreSessionConseil;
void InitialiserSessionsConseil();

// The values a session is created with besides its label.
struct TValeursSessionConseil {
  double DateDebut = 0;
  double DateFin = 0;
  std::uint32_t PlaceRelativeAZoZ = 0;
  std::uint32_t PlacesParSequence = 0;
  std::uint32_t DureeParJour = 0;
  std::int32_t JoursDansSession = 0;
  std::int32_t PlacesDansSession = 0;
};

class TSessionConseil {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t session);
  static bool LireArticle(TNetBase* base, std::uint32_t session, TypeSessionConseil& article);
  static std::string GetLibelle(TNetBase* base, std::uint32_t session);
  static std::uint32_t GetPeriode(TNetBase* base, std::uint32_t session);
  static std::int32_t GetPlacesDansSession(TNetBase* base, std::uint32_t session);
  // The session of that label (cut to 20, case ignored); 0 when none.
  static std::uint32_t Chercher(TNetBase* base, const std::string& libelle);
  // The sessions of a period, by number.
  static std::vector<std::uint32_t> SessionsDePeriode(TNetBase* base, std::uint32_t periode);
  // The length of one council place, in days (a sequence of the grid divided by the session's
  // places per sequence); 0 for a missing session.
  static double DureePlace(TNetBase* base, std::uint32_t session);
  // The record every creation by fields starts from: the first week of the school year (or
  // from today when it lies in the year), two sequences a day after the timetable day, the
  // base's default period.
  static TypeSessionConseil ArticleVierge(TNetBase* base);
};

// The window procedures: each runs its order in the mode given; true on success.
bool CreerSessionConseilSurModele(TNetBase* base, const TypeSessionConseil& modele, TResultatParCode** resultat,
                                  std::uint8_t mode = 0, std::uint32_t* cree = nullptr);
bool CreerSessionConseil(TNetBase* base, const std::string& libelle, const TValeursSessionConseil& valeurs,
                         TResultatParCode** resultat, std::uint8_t mode = 0, std::uint32_t* cree = nullptr);
bool SupprimerSessionConseil(TNetBase* base, std::uint32_t session, bool forcer, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
bool ModifierLibelleSessionConseil(TNetBase* base, std::uint32_t session, const std::string& libelle,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierPeriodeSessionConseil(TNetBase* base, std::uint32_t session, std::uint32_t periode,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
