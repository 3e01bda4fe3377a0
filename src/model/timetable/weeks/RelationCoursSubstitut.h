#pragma once
// The substitution links between courses ("RELATIONCOURSSUBSTITUT"): one link ties a
// substitution course (status 2, 3 or 4) to the normal course it stands in for, on the weeks
// given (never empty in a stored record), at most one link per (normal, substitution) pair.
// The base's links answer the week-by-week layer through ILiensSubstitut, installed when the
// table is declared on a base. A merge carries each link over when both its courses were
// copied, its weeks moved into the receiving base's school year.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;

struct TypeRelationCoursSubstitut {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t CoursNormal = 0;
  std::uint32_t CoursSubstitut = 0;
  TypeDomaineHebdomadaire Domaine;
};

inline constexpr std::uint32_t ModuleRelationCoursSubstitut = 165;
extern const TGenreTable GenreRelationCoursSubstitut;  // "RELATIONCOURSSUBSTITUT"

TNetGenre* TableRelationCoursSubstitut(TNetBase* base);

// The link of the pair (0: none), the first link naming the course as substitution course
// (0: none), a link's record (false when missing), the links of a normal course in index
// order, and the links of a normal course whose weeks meet the weeks given. The table's
// position is kept.
std::uint32_t ExisteRelationCoursSubstitut(TNetBase* base, std::uint32_t normal, std::uint32_t substitut);
std::uint32_t RelationDuSubstitut(TNetBase* base, std::uint32_t substitut);
bool LireRelationCoursSubstitut(TNetBase* base, std::uint32_t relation, TypeRelationCoursSubstitut& sortie);
std::vector<std::uint32_t> RelationsDuCoursSurDomaine(TNetBase* base, std::uint32_t normal,
                                                      const TypeDomaineHebdomadaire& semaines);

// The union of the weeks of the normal course's links; whether a course of the statuses 2, 3
// or 4 has no link naming it.
TypeDomaineHebdomadaire DomaineSubstitueDuCours(TNetBase* base, std::uint32_t normal);
bool EstSubstitutOrphelin(TNetBase* base, std::uint32_t cours);
// The family of a course on the weeks: its normal course (itself for a normal course, its
// link's for a linked substitution course) then the substitution courses whose link meets
// the weeks used: the weeks asked within those of the normal course (or of the link) when
// they meet them, else all of these. An orphan substitution course is its family alone; a
// class council has none.
struct TFamilleCours {
  std::vector<std::uint32_t> Cours;
  TypeDomaineHebdomadaire Domaine;
};
TFamilleCours CoursNormalEtSubstituts(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// Creates the link (normal, substitution) on the weeks: both courses must exist
// (TErreurArticleInexistant) and the weeks must not be empty (TErreurArgumentsInvalides); a pair
// already linked is refused (TErreurCreation). The new link's number is the result.
class TOrdreCreerRelationCoursSubstitut : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreCreerRelationCoursSubstitut)

 public:
  TOrdreCreerRelationCoursSubstitut() = default;
  TOrdreCreerRelationCoursSubstitut(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t normal,
                                    std::uint32_t substitut, const TypeDomaineHebdomadaire& domaine)
      : TOrdreEmploiDuTemps(contexte, numeroBase), CoursNormal(normal), CoursSubstitut(substitut), Domaine(domaine) {}
  TResultat* Traiter() override;
  // Request: the idents of both courses, the weeks; response: the ident of the new link.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::uint32_t CoursNormal = 0, CoursSubstitut = 0;
  TypeDomaineHebdomadaire Domaine;
  std::uint32_t RelationCreee = 0;
};

// The weeks of each link given become DomaineAjout and its weeks less DomaineRetrait; a link
// left without weeks is deleted. A missing link ends the order (TErreurArticleInexistant).
class TOrdreModifierDomaineRelationCoursSubstitut : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreModifierDomaineRelationCoursSubstitut)

 public:
  TOrdreModifierDomaineRelationCoursSubstitut() = default;
  TOrdreModifierDomaineRelationCoursSubstitut(TContexteApplication* contexte, std::uint32_t numeroBase,
                                              std::vector<std::uint32_t> relations,
                                              const TypeDomaineHebdomadaire& retrait,
                                              const TypeDomaineHebdomadaire& ajout)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Relations(std::move(relations)), DomaineAjout(ajout),
        DomaineRetrait(retrait) {}
  TResultat* Traiter() override;
  // Request: the count and the idents of the links, the weeks added, the weeks taken off.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;

  std::vector<std::uint32_t> Relations;
  TypeDomaineHebdomadaire DomaineAjout, DomaineRetrait;
};

// Through those orders: a link created (nil or the error; its number in relation), and the
// weeks of a link set (a link left without weeks is deleted).
[[nodiscard]] TResultat* CreerRelationCoursSubstitut(TNetBase* base, std::uint32_t normal, std::uint32_t substitut,
                                                     const TypeDomaineHebdomadaire& semaines,
                                                     std::uint32_t* relation = nullptr);
[[nodiscard]] TResultat* ModifierDomaineRelationCoursSubstitut(TNetBase* base, std::uint32_t relation,
                                                               const TypeDomaineHebdomadaire& semaines);

// Registers the kind, and the order that changes the links' weeks (module starts).
void InitialiserRelationCoursSubstitut();
void InitialiserOrdresRelationCoursSubstitut();

}  // namespace brevanor
