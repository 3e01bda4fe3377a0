#pragma once
// The cancellations of courses ("ANNULATIONCOURS"): a course does not take place on some weeks,
// for a cause (above 0 the absence that cancels it, 0 by hand, -1 and -2 set by the
// week-by-week layer, -2 temporary and never left in a base). At most one cancellation per
// (course, cause), never without weeks. Changed by two timetable orders; the weeks given
// back to a course lose the course labels they carried.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;

struct TypeAnnulationCours {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Cours = 0;
  std::int32_t CauseAnnulation = 0;
  TypeDomaineHebdomadaire DomaineAnnulation;
};

inline constexpr std::int32_t CauseAnnulationSansCause = 0;
inline constexpr std::int32_t CauseAnnulationTemporaireRestante = -2;
extern const TGenreTable GenreAnnulationCours;  // "ANNULATIONCOURS"
void InitialiserAnnulationsCours();
void InitialiserOrdresAnnulationCours();

TNetGenre* TableAnnulationCours(TNetBase* base);

// The absence a cause names (0 for 0, -1 and -2).
inline std::uint32_t AbsenceDeCause(std::int32_t cause) { return cause > 0 ? static_cast<std::uint32_t>(cause) : 0; }
// The cancellation (course, cause) (0: none), its record, the cancellations of a course by
// cause, those an absence caused.
std::uint32_t ChercherAnnulationCours(TNetBase* base, std::uint32_t cours, std::int32_t cause);
bool LireAnnulationCours(TNetBase* base, std::uint32_t annulation, TypeAnnulationCours& sortie);
std::vector<std::uint32_t> AnnulationsDuCours(TNetBase* base, std::uint32_t cours);
std::vector<std::uint32_t> AnnulationsDeLAbsence(TNetBase* base, std::uint32_t absence);
// The weeks the course is cancelled on: by all its cancellations, by those of absences, by
// that cause; whether an absence cancels it on the week (weeks beyond 55: false).
TypeDomaineHebdomadaire DomaineAnnuleDuCours(TNetBase* base, std::uint32_t cours);
TypeDomaineHebdomadaire DomaineAnnuleParAbsence(TNetBase* base, std::uint32_t cours);
TypeDomaineHebdomadaire DomaineAnnulation(TNetBase* base, std::uint32_t cours, std::int32_t cause);
bool EstAnnuleParAbsenceSemaine(TNetBase* base, std::uint32_t cours, std::int32_t semaine);
// The weeks the cancellation may stand on: its weeks within its course's.
TypeDomaineHebdomadaire DomaineValideAnnulation(TNetBase* base, std::uint32_t annulation);

// Cancels the course on the weeks for the cause (the existing cancellation grown, else a new
// one): the weeks newly cancelled, empty on a failure.
TypeDomaineHebdomadaire AnnulerSurDomaine(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                                          const TypeDomaineHebdomadaire& semaines);
// Takes the weeks off the cancellation (course, cause): the weeks given back, empty when there
// was none or on a failure (a cancellation left without weeks is deleted).
TypeDomaineHebdomadaire RetablirSurDomaine(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                                           const TypeDomaineHebdomadaire& semaines);
// Takes the weeks off the cancellations; nil or the error.
[[nodiscard]] TResultat* RetirerDomaineAnnulations(TNetBase* base, const std::vector<std::uint32_t>& annulations,
                                                   const TypeDomaineHebdomadaire& semaines);
// The cancellation narrowed to the weeks it may stand on (deleted when none is left).
[[nodiscard]] TResultat* RestreindreADomaineValide(TNetBase* base, std::uint32_t annulation);
// Some cancellation of the course caused by an absence meets the weeks and that absence is of
// the resource (genre of the absences' kinds); for a class part, an absence of its class too.
bool EstAnnuleParAbsenceDeRessource(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                    std::uint8_t genre, std::uint32_t ressource);
// The cancellation (course, cause) meets the weeks, no cancellation of another cause does, and
// no substitute stands for the course on them: restoring it gives the course back.
bool EstAnnuleSeulementPar(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                           const TypeDomaineHebdomadaire& semaines);
// Every cancellation caused by an absence becomes a cancellation without cause of its course on
// the same weeks, in one transaction of the base: all or nothing; false when one was refused.
bool DetacherDesAbsences(TNetBase* base);

// Creates the cancellation (course, cause) on the weeks: a missing course, or a cause above 0
// naming no absence, TErreurArticleInexistant; no weeks TErreurArgumentsInvalides; a pair
// already cancelled TErreurCreation. Request: the course's ident, the cause (below 1 as it is,
// else the absence's ident), the weeks; response: the ident of the new cancellation.
class TOrdreCreerAnnulationCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreCreerAnnulationCours)

 public:
  TOrdreCreerAnnulationCours() = default;
  TOrdreCreerAnnulationCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t cours,
                             std::int32_t cause, const TypeDomaineHebdomadaire& domaine)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(cours), CauseAnnulation(cause), DomaineAnnulation(domaine) {}
  TResultat* Traiter() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::uint32_t Cours = 0;
  std::int32_t CauseAnnulation = 0;
  TypeDomaineHebdomadaire DomaineAnnulation;
  std::uint32_t AnnulationCreee = 0;
};

// The weeks of each cancellation become DomaineAjout and its weeks less DomaineRetrait; one
// left without weeks is deleted; the weeks each really lost take away its course's labels of
// those weeks. A missing cancellation ends the order (TErreurArticleInexistant). Constructed
// with (remove, add); the request carries the count and idents, DomaineAjout, DomaineRetrait.
class TOrdreModifierDomainesAnnulationCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreModifierDomainesAnnulationCours)

 public:
  TOrdreModifierDomainesAnnulationCours() = default;
  TOrdreModifierDomainesAnnulationCours(TContexteApplication* contexte, std::uint32_t numeroBase,
                                        std::vector<std::uint32_t> annulations, const TypeDomaineHebdomadaire& retrait,
                                        const TypeDomaineHebdomadaire& ajout)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Annulations(std::move(annulations)), DomaineAjout(ajout),
        DomaineRetrait(retrait) {}
  TResultat* Traiter() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;

  std::vector<std::uint32_t> Annulations;
  TypeDomaineHebdomadaire DomaineAjout, DomaineRetrait;
};

// Through those orders: a cancellation created (nil or the error; its number in annulation),
// and the weeks of cancellations changed.
[[nodiscard]] TResultat* CreerAnnulationCours(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                                              const TypeDomaineHebdomadaire& semaines,
                                              std::uint32_t* annulation = nullptr);
[[nodiscard]] TResultat* ModifierDomainesAnnulationCours(TNetBase* base, const std::vector<std::uint32_t>& annulations,
                                                         const TypeDomaineHebdomadaire& retrait,
                                                         const TypeDomaineHebdomadaire& ajout);

}  // namespace brevanor
