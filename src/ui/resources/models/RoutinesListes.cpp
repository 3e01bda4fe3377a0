/*
 * Answers questions the resource lists ask of the base: where a typed code falls among the
 * disciplines, how many class councils a teacher has, and what label a council period shows. The
 * search and the count work through interfaces, and the classes ending in Base implement them over
 * the real tables. The search moves the shared cursor of the disciplines table, so it runs between
 * a push and a pop of the position.
 */
#include "ui/resources/models/RoutinesListes.h"

#include <algorithm>
#include <cstring>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
constexpr std::int32_t indexCodeDiscipline = 3;
}  // namespace

TTableDisciplinesParCodeBase::TTableDisciplinesParCodeBase(TNetBase* base) : Base(base) {}

// Null without a base or a table; the methods that use the cursor then do nothing, or answer false
// or 0.
void* TTableDisciplinesParCodeBase::Curseur() const {
  TNetGenre* table = Base != nullptr ? TDiscipline::Table(Base) : nullptr;
  return table != nullptr ? table->Curseur() : nullptr;
}

void TTableDisciplinesParCodeBase::EmpilerPosition() {
  if (void* t = Curseur()) TypeQo::EmpilerPosition(t);
}
void TTableDisciplinesParCodeBase::DepilerPosition() {
  if (void* t = Curseur()) (void)TypeQo::DepilerPosition(t);
}

bool TTableDisciplinesParCodeBase::ChercherCode(const std::string& code) {
  void* t = Curseur();
  if (t == nullptr) return false;
  TypeDiscipline cle;
  // The code index is on the name, so the text sought goes into Nom, cut to what the field holds.
  EcrireTexteCourt(&cle.Nom, LongueurNomDiscipline, TexteCoupe(code, LongueurNomDiscipline));
  // Bounded by the smaller of the two sizes, so the copy neither reads past the key nor writes
  // past the table's record.
  std::memcpy(t, &cle, std::min<std::size_t>(sizeof cle, TypeQo::TailleArticle(t)));
  (void)TypeQo::Chercher(t, indexCodeDiscipline);
  // The outcome of the search is read from QoStatut, not from the returned value, so no other
  // table call may come between the search and this test.
  return QoStatut >= SQ_Positionne && TypeQo::ArticleCourant(t) != 0;
}

std::int32_t TTableDisciplinesParCodeBase::PositionCourante() {
  void* t = Curseur();
  return t != nullptr ? static_cast<std::int32_t>(TypeQo::PositionCourante(t, indexCodeDiscipline)) : 0;
}
void TTableDisciplinesParCodeBase::AllerAuDernier() {
  if (void* t = Curseur()) (void)TypeQo::Dernier(t, indexCodeDiscipline);
}
std::int32_t TTableDisciplinesParCodeBase::Nombre() {
  return static_cast<std::int32_t>(TDiscipline::Nombre(Base));
}

std::int32_t RechercherDisciplineParCode(ITableDisciplinesParCode& disciplines, const std::string& texte) {
  disciplines.EmpilerPosition();
  std::int32_t position = 0;
  // With the names ANG, FRA and MAT, "G" stops on MAT and gives its position, while "Z" reaches
  // none and gives 3, the count.
  if (disciplines.ChercherCode(platform::PremiersCaracteres(texte, LongueurCodeDiscipline))) {
    position = disciplines.PositionCourante();
  } else {
    disciplines.AllerAuDernier();
    position = disciplines.Nombre();
  }
  // Comes after the position is read, as it puts the table back where the caller had it.
  disciplines.DepilerPosition();
  return position;
}

std::int32_t NombreConseilsProfesseur(ISourceConseilsProfesseur& source, std::uint32_t periode, bool obligatoiresSeuls) {
  std::int32_t nombre = 0;
  source.PourChaqueSession(periode, [&](std::uint32_t session) {
    source.PourChaqueLienProfesseur([&](std::uint32_t cours, bool obligatoire) {
      // Counts pairs of session and link: two council courses that each have a council in two
      // sessions give 4, and a course linked twice counts twice. The status is tested first, which
      // spares the council lookup for ordinary courses.
      if (source.StatutCours(cours) == StatutCoursConseilDeClasse && source.ExisteConseil(session, cours) &&
          (!obligatoiresSeuls || obligatoire))
        ++nombre;
    });
  });
  return nombre;
}

void TSourceConseilsProfesseurBase::PourChaqueSession(std::uint32_t periode,
                                                      const std::function<void(std::uint32_t)>& visite) {
  TNetGenre* table = TSessionConseil::Table(Base);
  if (table == nullptr) return;
  // The session numbers are collected before the first visit, so the walk does not depend on what
  // the visitor does with the table's position.
  const std::vector<std::uint32_t> sessions =
      periode == 0 ? NumerosSelonIndex(table, 0) : TSessionConseil::SessionsDePeriode(Base, periode);
  for (const std::uint32_t session : sessions) visite(session);
}

void TSourceConseilsProfesseurBase::PourChaqueLienProfesseur(
    const std::function<void(std::uint32_t cours, bool obligatoire)>& visite) {
  // Number 0 stands for no teacher and yields no link, hence a count of 0.
  if (Professeur == 0) return;
  for (const std::uint32_t n : TRelationCoursRessource::RelationsDeRessource(Base, GenreProfesseur, Professeur)) {
    TypeRelationCoursRessource relation;
    if (TRelationCoursRessource::Lire(Base, n, relation)) visite(relation.Cours, relation.RessourceObligatoire != 0);
  }
}

std::uint8_t TSourceConseilsProfesseurBase::StatutCours(std::uint32_t cours) {
  TypeCours article;
  // An unreadable course gives 0, which differs from StatutCoursConseilDeClasse (1), so it is not
  // counted.
  return TCours::Lire(Base, cours, article) ? article.StatutCours : 0;
}

bool TSourceConseilsProfesseurBase::ExisteConseil(std::uint32_t session, std::uint32_t cours) {
  // The session's councils are listed again at each call, a cost paid for each session and
  // council-course link.
  const std::vector<std::uint32_t> conseils = TConseilDeClasse::DeSession(Base, session);
  return std::any_of(conseils.begin(), conseils.end(),
                     [&](std::uint32_t conseil) { return TConseilDeClasse::CoursDe(Base, conseil) == cours; });
}

std::string LibellePeriodeConseilChoisie(const std::string* libellePeriodeChoisie) {
  std::string libelle =
      libellePeriodeChoisie != nullptr ? platform::PremiersCaracteres(*libellePeriodeChoisie, 2) : std::string();
  // A null pointer and an empty label both end here; a one-character label is kept as it is.
  if (libelle.empty()) TraduireCle("FicRessoTous", libelle);
  return libelle;
}

}  // namespace brevanor
