// The declarations of the parameter lists, the few procedures they name over the kinds' own
// modules, and the list editor that reads them.
#include "ui/parameters/models/ListesParametres.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kernel/Traduire.h"
#include "model/administration/Modalites.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/establishment/LibellesCours.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Familles.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/ServicesMotifsAbsence.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Collation.h"
#include "platform/Reglages.h"
#include "platform/Texte.h"
#include "ui/parameters/models/ContexteParametres.h"

namespace brevanor {

namespace {

// Drives the editable parameter lists (alternations, weightings, disciplines, modalities,
// families, absence reasons, course labels, sites) with one editor and constexpr tables. A table
// entry names the procedures that list, read, change, create and delete a kind's articles, and
// TEditeurListeParametres calls them through those pointers. Rows are 1-based positions in Lignes,
// which Remplir fills with article numbers, and row 0 is the creation row. An edit goes from
// OuvrirEdition to ValiderEdition, which normalises the text, calls the kind's procedure, signals
// the change and refills the rows. The same code also holds the site operations run on the current
// site and the changes to the base-wide number of weeks and absence threshold.
constexpr std::uint8_t lpGenreQuestion = 1, lpBoutonsOuiNon = 1 | 2;
// The answer that Question compares with: whatever else the message box returns, a plain closing
// included, counts as a no.
constexpr std::int32_t lpReponseOui = 6;
// The three colour bytes are equal, so the value gives the same grey whichever end the red byte is
// on.
constexpr std::uint32_t lpCouleurArgent = 0xC0C0C0;
// Upper bound applied by SaisirNombreSemaines before anything is stored: an entry of 60 becomes
// 52.
constexpr std::uint32_t lpMaxSemaines = 52;

// Runs a procedure whose result the editor does not read (the refusal is shown by the kind).
template <class F>
bool lpProcedure(F&& f) {
  // The procedures report through a result object handed back by pointer. It is released here
  // whether the call succeeded or not, so a lambda given to lpProcedure must not keep the pointer
  // after it returns.
  TResultatParCode* r = nullptr;
  const bool ok = f(&r);
  Liberer(r);
  return ok;
}

// Columns, refusals and kinds leave a key null when they have no title or text, so null gives an
// empty string here instead of reaching the translation.
std::string lpTexte(const char* cle) { return cle != nullptr ? TraduireOuCle(cle) : std::string(); }

std::string lpNombre(std::uint32_t n) { return std::to_string(n); }

// Strips the space character only, so a tab stays and makes a number unreadable later. The result
// is a view into the caller's text and lives no longer than that text.
std::string_view lpSansEspaces(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// ---- Alternations (the empty one not listed, in code order)

std::vector<std::uint32_t> lpAlternances(TEditeurListeParametres& e) {
  std::vector<std::uint32_t> v = NumerosSelonIndex(TAlternance::Table(e.Base), 3);
  // The empty alternation is taken out by number, not by its code, so a listed row can never lead
  // to it being renamed or deleted.
  const std::uint32_t vide = TAlternance::NumeroVide(e.Base);
  std::erase(v, vide);
  return v;
}
std::string lpCodeAlternance(TEditeurListeParametres& e, std::uint32_t n) { return TAlternance::Code(e.Base, n); }
std::string lpNumerateurAlternance(TEditeurListeParametres& e, std::uint32_t n) {
  return lpNombre(TAlternance::Numerateur(e.Base, n));
}
std::string lpPeriodesAlternance(TEditeurListeParametres& e, std::uint32_t n) {
  return TexteRelationsAlternance(e.Base, n);
}
bool lpAlternanceProtegee(TEditeurListeParametres& e, std::uint32_t n) { return TAlternance::EstProtegee(e.Base, n); }
bool lpAlternanceCloturee(TEditeurListeParametres& e, std::uint32_t n) { return AlternanceSurPeriodeCloturee(e.Base, n); }
// The numerator is not changed on a closed period nor on the weekly code.
bool lpNumerateurFige(TEditeurListeParametres& e, std::uint32_t n) {
  // Two separate reasons freeze the cell. The weekly code is recognised by comparing the article's
  // code with the translated key, not by number, so it depends on the language the codes were
  // written in.
  return lpAlternanceCloturee(e, n) ||
         platform::ComparerTexteLocale(TAlternance::Code(e.Base, n), TraduireOuCle("FicPrAppH")) == 0;
}
// Used as the Protege test of a read-only column, so that its cells are reported as protected on
// each listed row outside consultation.
bool lpToujours(TEditeurListeParametres&, std::uint32_t) { return true; }
// Assigned to a period: a relation other than the yearly ones.
bool lpAlternanceAffectee(TEditeurListeParametres& e, std::uint32_t n) {
  return PourChaqueRelation(e.Base, RelationsDAlternance(e.Base, n),
                            [&](std::uint32_t, const TypeRelationAlternancePeriodeCalendrier& relation) {
                              // Returning true marks a relation that is not a default one; an
                              // alternation that has nothing but its default relations therefore
                              // stays deletable as far as this test goes.
                              return !EstRelationParDefaut(e.Base, relation);
                            });
}
// Looks for articles naming the alternation in the courses and then in the course-resource
// relations, stopping at the first hit. A table that the base does not give is skipped and counts
// as no use.
bool lpAlternanceUtilisee(TEditeurListeParametres& e, std::uint32_t n) {
  for (const char* table : {"COURS", "RELATIONCOURSRESSOURCE"})
    if (TNetGenre* t = TableDuGenre(e.Base, table); t != nullptr && !ArticlesNommant(t, "ALTERNANCE", n).empty())
      return true;
  return false;
}
// Runs after the number was read within the column's maximum of 99 and sets the tighter limit of
// the year: with 36 weeks, 36 passes and 37 gives the message. The article number is ignored, so
// the same check serves creation, where it is 0.
std::optional<std::string> lpControleNumerateur(TEditeurListeParametres& e, std::uint32_t, std::uint32_t nombre) {
  if (nombre > e.NombreSemaines())
    return TraduireOuCle("FicPrAppNumNePeutEtreSupe") + "\r\n" + TraduireOuCle("FicPrAppAuNombreSemainesAnnee");
  return std::nullopt;
}
bool lpModifierCodeAlternance(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  return lpProcedure([&](TResultatParCode** r) { return ModifierCodeAlternance(e.Base, n, x, r); });
}
bool lpModifierNumerateurAlternance(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  // ValiderEdition has already turned the text into plain digits within 99, so the fallback to 0
  // matters only for a caller that skips that step.
  const std::uint32_t v = LireNombreStrict(x, 99).value_or(0);
  return lpProcedure([&](TResultatParCode** r) { return ModifierNumerateurAlternance(e.Base, n, v, r); });
}
// The numerator typed first is kept; the code creates the alternation with it, every week of
// the year.
bool lpCreerAlternance(TEditeurListeParametres& e, const TTamponListeEdition& t) {
  // Cell 1 is the numerator and cell 0 the code, by column position and not by typing order.
  // CreerAlternance answers with a number, and 0 is taken as failure.
  const std::uint32_t numerateur = LireNombreStrict(t.Cellules[1], 99).value_or(0);
  return lpProcedure([&](TResultatParCode** r) {
    return CreerAlternance(e.Base, t.Cellules[0], numerateur, FrequenceChaqueSemaine,
                           TypeDomaineHebdomadaire::AnneeEntiere(), r) != 0;
  });
}
// Deletes the first article only. That is enough because the kind is not declared with
// SuppressionGroupee, so Supprimer stops collecting after one article; the list must not be empty.
bool lpSupprimerAlternance(TEditeurListeParametres& e, const std::vector<std::uint32_t>& a) {
  return lpProcedure([&](TResultatParCode** r) { return SupprimerAlternance(e.Base, a.front(), false, r); });
}

// ---- Weightings (in value order)

std::vector<std::uint32_t> lpPonderations(TEditeurListeParametres& e) {
  return NumerosSelonIndex(TPonderation::Table(e.Base), 4);
}
// A failed read is not reported: the caller then gets the article as default-constructed.
TypePonderation lpPonderation(TEditeurListeParametres& e, std::uint32_t n) {
  TypePonderation p;
  (void)TPonderation::LireArticle(e.Base, n, p);
  return p;
}
std::string lpTextePonderation(TEditeurListeParametres& e, std::uint32_t n) {
  if (!e.ParHeure) return TPonderation::GetNom(e.Base, n);
  // The per-hour list shows whole numbers over 60, so the numerator is rounded and a negative one
  // is shown as 0: 29.6 reads 30 and -1 reads 0.
  return lpNombre(static_cast<std::uint32_t>(std::lround(std::max(0.0, lpPonderation(e, n).Numerateur))));
}
// Text of the second per-hour column, the fixed denominator. It matches the 60 that
// lpCreerPonderationParHeure passes when it creates a weighting.
std::string lpSoixante(TEditeurListeParametres&, std::uint32_t) { return "/ 60"; }
bool lpPonderationSTSWEB(TEditeurListeParametres& e, std::uint32_t n) { return lpPonderation(e, n).DepuisSTSWEB != 0; }
bool lpPonderationNeutre(TEditeurListeParametres& e, std::uint32_t n) { return n == TPonderation::NumeroNeutre(e.Base); }
// Both the edit protection and lpMessagePonderationFigee rest on these two tests; a third reason
// added here also needs its own text there, since the message falls back to the default-weighting
// one.
bool lpPonderationFigee(TEditeurListeParametres& e, std::uint32_t n) {
  return lpPonderationSTSWEB(e, n) || lpPonderationNeutre(e, n);
}
// Referenced by courses, their relations, precisions or the kinds that name weightings.
bool lpPonderationUtilisee(TEditeurListeParametres& e, std::uint32_t n) {
  // Utilisations takes no article number and looks at the table's current article, so AllerA has
  // to reach n first. The guard is built before that move, while the table is still on the
  // caller's article.
  const TPositionGardee garde(TPonderation::Table(e.Base));
  // A number that is no longer in the table counts as unused, so this test does not block the
  // deletion and the answer is left to the deletion procedure.
  if (!TPonderation::Table(e.Base)->AllerA(n)) return false;
  return TPonderation::Utilisations(e.Base, 2 | 4 | 8 | 16 | 32 | 64 | 256) != 0;
}
std::string lpMessagePonderationFigee(TEditeurListeParametres& e, std::uint32_t n) {
  return TraduireOuCle(lpPonderationSTSWEB(e, n) ? "FicPrAppPonderationVenantDeSTSWEB" : "FicPrAppModifImpossiblePondDefaut");
}
bool lpModifierPonderationParHeure(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  const double v = LireNombreStrict(x, 999).value_or(0);
  return lpProcedure([&](TResultatParCode** r) { return ModifierNumerateurPonderation(e.Base, n, v, r); });
}
// Creates with the numerator typed and a denominator of 60: an entry of 45 gives 45/60. A
// duplicate shows up as a false result, which the editor turns into the kind's RefusCreation text.
bool lpCreerPonderationParHeure(TEditeurListeParametres& e, const TTamponListeEdition& t) {
  const double v = LireNombreStrict(t.Cellules[0], 999).value_or(0);
  return lpProcedure([&](TResultatParCode** r) { return CreerPonderation(e.Base, v, 60, false, r); });
}
bool lpSupprimerPonderation(TEditeurListeParametres& e, const std::vector<std::uint32_t>& a) {
  return lpProcedure([&](TResultatParCode** r) { return SupprimerPonderation(e.Base, a.front(), false, r); });
}

// ---- Disciplines (in code order)

// The no-discipline article is not listed: renamed, it would give a discipline to every record
// that has none.
std::vector<std::uint32_t> lpDisciplines(TEditeurListeParametres& e) {
  std::vector<std::uint32_t> v = NumerosSelonIndex(TDiscipline::Table(e.Base), 3);
  std::erase(v, TDiscipline::NumeroVide(e.Base));
  return v;
}
std::string lpCodeDiscipline(TEditeurListeParametres& e, std::uint32_t n) { return TDiscipline::GetNom(e.Base, n); }
std::string lpLibelleDiscipline(TEditeurListeParametres& e, std::uint32_t n) {
  return TDiscipline::GetLibelle(e.Base, n);
}
// Places the discipline table on n, since Utilisations reads the current article, and returns the
// uses found among the bits asked for. A missing table or article gives 0, the same answer as an
// unused discipline.
std::uint16_t lpUtilisationsDiscipline(TEditeurListeParametres& e, std::uint32_t n, std::uint16_t bits) {
  TNetGenre* t = TDiscipline::Table(e.Base);
  const TPositionGardee garde(t);
  return t != nullptr && t->AllerA(n) ? TDiscipline::Utilisations(e.Base, bits) : 0;
}
bool lpDisciplineUtilisee(TEditeurListeParametres& e, std::uint32_t n) {
  // UD_Vide is masked out of the full set, so that bit alone does not make a discipline count as
  // used.
  return lpUtilisationsDiscipline(e, n, UD_Toutes & ~UD_Vide) != 0;
}
bool lpModifierCodeDiscipline(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  return lpProcedure([&](TResultatParCode** r) { return ModifierNomDiscipline(e.Base, n, x, r); });
}
bool lpModifierLibelleDiscipline(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  return lpProcedure([&](TResultatParCode** r) { return ModifierLibelleDiscipline(e.Base, n, x, r); });
}
bool lpCreerDiscipline(TEditeurListeParametres& e, const TTamponListeEdition& t) {
  TypeDiscipline d;
  // The limit of 8 is the same as the maximum of the code column in lpColDisciplines; the two have
  // to change together or a typed code would be cut when stored. The label is not set here,
  // because creation asks for the code alone.
  EcrireTexteCourt(&d.Nom, 8, t.Cellules[0]);
  return lpProcedure([&](TResultatParCode** r) { return CreerDisciplineSurModele(e.Base, d, r); });
}
// The one deletion that takes the whole list in a single order, which is why the disciplines are
// declared with SuppressionGroupee. The unused-discipline command calls it directly with its own
// list.
bool lpSupprimerDisciplines(TEditeurListeParametres& e, const std::vector<std::uint32_t>& a) {
  return lpProcedure([&](TResultatParCode** r) {
    return ExecuterSurTableauGenre(GenreDiscipline, e.Base, "TOrdreSupprimerTableauDeDisciplines", a, r, 0);
  });
}

// ---- Modalities (the empty one not listed, in code order)

std::vector<std::uint32_t> lpModalites(TEditeurListeParametres& e) {
  std::vector<std::uint32_t> v = NumerosSelonIndex(TModalite::Table(e.Base), 3);
  // The empty modality is recognised by its code being empty, so an article whose code reads as
  // empty is left out as well.
  std::erase_if(v, [&](std::uint32_t n) { return TModalite::GetCode(e.Base, n).empty(); });
  return v;
}
std::string lpCodeModalite(TEditeurListeParametres& e, std::uint32_t n) { return TModalite::GetCode(e.Base, n); }
std::string lpLibelleModalite(TEditeurListeParametres& e, std::uint32_t n) { return TModalite::GetLibelle(e.Base, n); }
// The default modality is known by its code alone, compared with the translated key. Its code
// column is protected by this same test, which keeps the article recognisable.
bool lpModaliteParDefaut(TEditeurListeParametres& e, std::uint32_t n) {
  return platform::ComparerTexteLocale(TModalite::GetCode(e.Base, n), TraduireOuCle("FicPrAppModaliteCG")) == 0;
}
bool lpModaliteUtilisee(TEditeurListeParametres& e, std::uint32_t n) {
  return TModalite::Utilisation(e.Base, n, UM_Cours) != 0;
}
bool lpModifierCodeModalite(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  return lpProcedure([&](TResultatParCode** r) { return TModalite::ModifierCode(e.Base, n, x, r); });
}
bool lpModifierLibelleModalite(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  return lpProcedure([&](TResultatParCode** r) { return TModalite::ModifierLibelle(e.Base, n, x, r); });
}
bool lpCreerModalite(TEditeurListeParametres& e, const TTamponListeEdition& t) {
  // Creation asks only for the code, and the buffer is emptied when that first cell opens, so cell
  // 1 is normally an empty label that the user fills in afterwards.
  return lpProcedure([&](TResultatParCode** r) { return TModalite::Creer(e.Base, 0, t.Cellules[0], t.Cellules[1], r); });
}
bool lpSupprimerModalite(TEditeurListeParametres& e, const std::vector<std::uint32_t>& a) {
  return lpProcedure([&](TResultatParCode** r) { return TModalite::Supprimer(e.Base, a.front(), false, r); });
}

// ---- Families of the current genre and the sub-families of the current family

std::vector<std::uint32_t> lpFamilles(TEditeurListeParametres& e) { return FamillesDeGenre(e.Base, e.Contexte.GenreFamille); }
std::string lpNomFamille(TEditeurListeParametres& e, std::uint32_t n) { return NomFamille(e.Base, n); }
// FamilleCouranteUtilisee works on the current family, so the table is moved to n under a position
// guard. The result only adds a warning to the deletion question and does not forbid the deletion.
bool lpFamilleUtilisee(TEditeurListeParametres& e, std::uint32_t n) {
  TNetGenre* t = TableFamille(e.Base);
  const TPositionGardee garde(t);
  return t != nullptr && t->AllerA(n) && FamilleCouranteUtilisee(e.Base);
}
bool lpModifierFamille(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  return lpProcedure([&](TResultatParCode** r) { return ModifierNomFamille(e.Base, n, std::string(x), r); });
}
bool lpCreerFamille(TEditeurListeParametres& e, const TTamponListeEdition& t) {
  return lpProcedure([&](TResultatParCode** r) { return CreerFamille(e.Base, t.Cellules[0], e.Contexte.GenreFamille, r); });
}
bool lpSupprimerFamille(TEditeurListeParametres& e, const std::vector<std::uint32_t>& a) {
  return lpProcedure([&](TResultatParCode** r) { return SupprimerFamille(e.Base, a.front(), r); });
}
// Without a current family (0) there is nothing to list, and lpCreerSousFamille refuses for the
// same reason, so a sub-family is not created without its parent.
std::vector<std::uint32_t> lpArticlesSousFamilles(TEditeurListeParametres& e) {
  return e.Famille != 0 ? SousFamillesDeFamille(e.Base, e.Famille) : std::vector<std::uint32_t>{};
}
// The name is read by field name, and a failed read is not reported to the list.
std::string lpNomSousFamille(TEditeurListeParametres& e, std::uint32_t n) {
  std::string nom;
  (void)LireTexteChampGenre(TableSousFamille(e.Base), n, "Nom", nom);
  return nom;
}
bool lpSousFamilleUtilisee(TEditeurListeParametres& e, std::uint32_t n) {
  TNetGenre* t = TableSousFamille(e.Base);
  const TPositionGardee garde(t);
  return t != nullptr && t->AllerA(n) && SousFamilleCouranteUtilisee(e.Base);
}
bool lpModifierSousFamille(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  return lpProcedure([&](TResultatParCode** r) { return ModifierNomSousFamille(e.Base, n, std::string(x), r); });
}
bool lpCreerSousFamille(TEditeurListeParametres& e, const TTamponListeEdition& t) {
  return e.Famille != 0 &&
         lpProcedure([&](TResultatParCode** r) { return CreerSousFamille(e.Base, t.Cellules[0], e.Famille, r); });
}
bool lpSupprimerSousFamille(TEditeurListeParametres& e, const std::vector<std::uint32_t>& a) {
  return lpProcedure([&](TResultatParCode** r) { return SupprimerSousFamille(e.Base, a.front(), r); });
}

// ---- Course labels (in label order)

std::vector<std::uint32_t> lpLibellesCours(TEditeurListeParametres& e) {
  return NumerosSelonIndex(TableLibelleCours(e.Base), 3);
}
std::string lpLibelleCours(TEditeurListeParametres& e, std::uint32_t n) { return LibelleDeLibelleCours(e.Base, n); }
bool lpLibelleCoursParDefaut(TEditeurListeParametres& e, std::uint32_t n) { return EstLibelleCoursParDefaut(e.Base, n); }
// Asks only for uses by courses; a label used in that way is refused for deletion by
// lpRefusLibellesCours.
bool lpLibelleCoursUtilise(TEditeurListeParametres& e, std::uint32_t n) {
  return UtilisationLibelleCours(e.Base, n, UtilisationLibelleCoursParCours) != 0;
}
bool lpModifierLibelleCours(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  return lpProcedure([&](TResultatParCode** r) { return ModifierLibelleLibelleCours(e.Base, n, x, r); });
}
bool lpCreerLibelleCours(TEditeurListeParametres& e, const TTamponListeEdition& t) {
  return lpProcedure([&](TResultatParCode** r) { return CreerLibelleCours(e.Base, t.Cellules[0], r); });
}
bool lpSupprimerLibelleCours(TEditeurListeParametres& e, const std::vector<std::uint32_t>& a) {
  return lpProcedure([&](TResultatParCode** r) { return SupprimerLibelleCours(e.Base, a.front(), false, r); });
}

// ---- Sites (in name order)

std::vector<std::uint32_t> lpSites(TEditeurListeParametres& e) { return NumerosSelonIndex(TSite::Table(e.Base), 3); }
std::string lpNomSite(TEditeurListeParametres& e, std::uint32_t n) { return TSite::NomSite(e.Base, n); }
// Reader of the colour columns. Texte calls Lecteur without a null test, so even a column without
// text needs one.
std::string lpAucunTexte(TEditeurListeParametres&, std::uint32_t) { return {}; }
bool lpSiteParDefaut(TEditeurListeParametres& e, std::uint32_t n) { return TSite::EstSiteParDefaut(e.Base, n); }
bool lpRenommerSite(TEditeurListeParametres& e, std::uint32_t n, std::string_view x) {
  // An empty name is refused before any order is sent, and an unchanged name succeeds without one,
  // so neither case reaches ModifierNomSite.
  if (x.empty()) return false;
  if (x == TSite::NomSite(e.Base, n)) return true;
  return lpProcedure([&](TResultatParCode** r) { return ModifierNomSite(e.Base, n, x, r); });
}
// A site with its travels, in one base transaction; the first failure in r.
bool lpSiteEtTrajets(TNetBase* base, std::string_view nom, std::uint32_t couleur, TResultatParCode** r) {
  return EssayerDansTransaction(base, [&] {
    // The name is cut to the stored width here, so callers may pass a longer one.
    if (!CreerSite(base, platform::PremiersCaracteres(nom, LargeurNomSite), couleur, r)) return false;
    // The travels are created for the table's current site, which at this point has to be the one
    // just created. Nothing that moves the sites table may come between these two calls.
    return CreerTrajetsDuSite(base, NumeroCourantTable(TSite::Table(base)), r);
  });
}
bool lpCreerSite(TEditeurListeParametres& e, const TTamponListeEdition& t) {
  // The name is column 1, because column 0 is the colour square; lpCreationSites asks for that
  // column only. The new site starts in the silver colour, which the user can change later in the
  // list.
  if (t.Cellules[1].empty()) return false;
  return lpProcedure([&](TResultatParCode** r) { return lpSiteEtTrajets(e.Base, t.Cellules[1], lpCouleurArgent, r); });
}
bool lpCouleurDuSite(TEditeurListeParametres& e, std::uint32_t n, std::uint32_t couleur) {
  // Choosing the present colour again is a success that sends no order to the base.
  if (couleur == TSite::CouleurSite(e.Base, n)) return true;
  return lpProcedure([&](TResultatParCode** r) { return ModifierCouleurSite(e.Base, n, couleur, r); });
}
// A site operation's answer: its failure's text shown.
std::int32_t lpOperationSite(TContexteApplication& contexte, const std::function<bool(TResultatParCode**)>& f) {
  TResultatParCode* r = nullptr;
  const bool ok = f(&r);
  // The text is read from r before Liberer below, as the result object is not usable after it. A
  // failure without a result object still opens the message, with an empty text.
  if (!ok) (void)AfficherMessageDonnees(&contexte, r != nullptr ? r->Message() : std::string());
  Liberer(r);
  return ok ? TOperationsSites::Reussie : TOperationsSites::Echouee;
}
bool lpSupprimerSite(TEditeurListeParametres& e, const std::vector<std::uint32_t>& a) {
  return lpProcedure([&](TResultatParCode** r) { return SupprimerSite(e.Base, a.front(), false, r); });
}

// Read by the colour column, and the value EditerCouleur offers first in the colour choice.
std::uint32_t lpCouleurSite(TEditeurListeParametres& e, std::uint32_t n) { return TSite::CouleurSite(e.Base, n); }

// ---- Absence reasons (in label order) behind the base's reasons

IMotifsAbsence* lpMotifs(TEditeurListeParametres& e) { return MotifsAbsence(e.Application, e.Base->GetNumero()); }
std::vector<std::uint32_t> lpMotifsAbsence(TEditeurListeParametres& e) {
  const IMotifsAbsence* m = lpMotifs(e);
  return m != nullptr ? m->MotifsParLibelle() : std::vector<std::uint32_t>{};
}
// This reader and the ones below dereference lpMotifs without a test. They rely on being called
// for listed rows only, and rows exist only if the reasons were there when the list was filled.
std::uint32_t lpCouleurMotif(TEditeurListeParametres& e, std::uint32_t n) { return lpMotifs(e)->Couleur(n); }
std::string lpLibelleMotif(TEditeurListeParametres& e, std::uint32_t n) { return lpMotifs(e)->Libelle(n); }
// The same status is read twice for a row, once as text here and once as an image by
// lpImageProfesseur; both use GenreMotifProfesseur, and the class column does the same with
// GenreMotifClasse.
std::string lpStatutProfesseur(TEditeurListeParametres& e, std::uint32_t n) {
  return TexteStatutMotif(lpMotifs(e)->Statut(n, GenreMotifProfesseur));
}
std::string lpStatutClasse(TEditeurListeParametres& e, std::uint32_t n) {
  return TexteStatutMotif(lpMotifs(e)->Statut(n, GenreMotifClasse));
}
std::string lpImageProfesseur(TEditeurListeParametres& e, std::uint32_t n) {
  return ImageStatutMotif(lpMotifs(e)->Statut(n, GenreMotifProfesseur));
}
std::string lpImageClasse(TEditeurListeParametres& e, std::uint32_t n) {
  return ImageStatutMotif(lpMotifs(e)->Statut(n, GenreMotifClasse));
}

// ---- The declarations

using lpC = TColonneListeParametres;
using lpS = TSaisieColonneParametres;
using lpR = TRaisonListeParametres;
using lpG = TGenreListeParametres;
using lpT = TypeListeParametres;

// Positional initialisers, so a field added in the middle of TColonneListeParametres shifts the
// later ones. The numerator has a Protege test but no message, so a refused opening stays silent;
// its last true is RafraichirRessources, which marks all resources for refresh after a change.
constexpr lpC lpColAlternances[] = {
    {"1", "FicPrAppCode", 54, lpS::Texte, 3, &lpCodeAlternance, &lpModifierCodeAlternance, "FicPrAppValeurDejaDansListe",
     true, &lpAlternanceProtegee, "FicPrAppAlternanceParDefaut", "FicPrAppModifImpos"},
    {"2", "FicPrAppNumerateur", 110, lpS::Nombre, 99, &lpNumerateurAlternance, &lpModifierNumerateurAlternance,
     "FicPrAppValeurDejaDansListe", true, &lpNumerateurFige, nullptr, nullptr, &lpControleNumerateur, nullptr, nullptr,
     true},
    {"3", "FicPrAppPeriodesLiees", 260, lpS::Aucune, 0, &lpPeriodesAlternance, nullptr, nullptr, false, &lpToujours},
};
// Column indexes in typing order: the numerator (1) opens first, then the code (0), whose
// validation triggers the creation. The order does not change which cell each value is stored in.
constexpr std::int8_t lpCreationAlternances[] = {1, 0};
// Tested from top to bottom and the first that answers true gives the message, so the most
// specific reasons come first and the scan of the course tables comes last.
constexpr lpR lpRefusAlternances[] = {
    {&lpAlternanceProtegee, "FicPrAppAlternanceParDefaut", "FicPrAppSuppressionImpossible"},
    {&lpAlternanceCloturee, "FicPrAppAlternanceLieeAPeriodeCloturee", "FicPrAppSuppressionImpossible"},
    {&lpAlternanceAffectee, "FicPrAppAlternanceAffecteePeriode", "FicPrAppSuppressionImpossible"},
    {&lpAlternanceUtilisee, "FicPrAppAlternanceUtilisee", "FicPrAppSuppressionImpossible"},
};
constexpr const char* lpQuestionAlternances[] = {"FicPrAppConfirmerSuppressionAlternance"};

// The protected message depends on the article, so it comes from MessageProtegeDe at the end and
// the fixed message stays null. The 999 bounds the numerator and also sets the field to three
// characters.
constexpr lpC lpColPonderationsHeure[] = {
    {"1", "FicPrAppCoefficients", 104, lpS::Nombre, 999, &lpTextePonderation, &lpModifierPonderationParHeure,
     "FicPrAppValeurDejaDansListe", true, &lpPonderationFigee, nullptr, nullptr, nullptr, nullptr, nullptr, false,
     nullptr, &lpMessagePonderationFigee},
    {"2", nullptr, 32, lpS::Aucune, 0, &lpSoixante, nullptr, nullptr, false},
};
// No Modification here: the Ponderation input kind is turned away by OuvrirEdition, and the value
// is edited through EditerPonderation. That method calls this column's Protege without a null
// test, so the entry must keep one.
constexpr lpC lpColPonderationsFraction[] = {
    {"1", "FicPrAppCoefficients", 164, lpS::Ponderation, 0, &lpTextePonderation, nullptr, "FicPrAppValeurDejaDansListe",
     true, &lpPonderationFigee, nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr, &lpMessagePonderationFigee},
};
// Shared by the kinds that create from their first column alone; their other columns are edited
// once the article exists.
constexpr std::int8_t lpCreationPremiere[] = {0};
constexpr lpR lpRefusPonderations[] = {
    {&lpPonderationSTSWEB, "FicPrAppSupprImpossiblePonderationVenantDeSTSWEB"},
    {&lpPonderationNeutre, "FicPrAppSuppressionImpPondDefaut"},
    {&lpPonderationUtilisee, "FicPrAppSuppressionImpPondUtilisee"},
};
// The keys are translated one by one and joined with a space to make a single question.
constexpr const char* lpQuestionPonderations[] = {"FicPrAppConfirmerSuppression", "FicPrAppConfirmerSuppressionPonderation"};

constexpr lpC lpColDisciplines[] = {
    {"1", "FicPrAppCode", 120, lpS::Texte, 8, &lpCodeDiscipline, &lpModifierCodeDiscipline, "FicPrAppNomDejaDansListe"},
    {"2", "FicPrAppLibelle", 250, lpS::Texte, 15, &lpLibelleDiscipline, &lpModifierLibelleDiscipline,
     "FicPrAppErreurSaisiLib", false},
};
constexpr lpR lpRefusDisciplines[] = {{&lpDisciplineUtilisee, "FicPrAppSupprImpDisUtilisee"}};
constexpr const char* lpQuestionDisciplines[] = {"FicPrAppConfirmerSuppression", "FicPrAppConfirmerSuppressionDiscipline"};

// Both columns are protected by the same test, so the default modality can be neither recoded nor
// relabelled.
constexpr lpC lpColModalites[] = {
    {"1", "FicPrAppTitreCode", 70, lpS::Texte, 2, &lpCodeModalite, &lpModifierCodeModalite, "FicPrAppValeurDejaDansListe",
     true, &lpModaliteParDefaut, "FicPrAppImpossibleModifModalite"},
    {"2", "FicPrAppTitreLibelle", 110, lpS::Texte, 15, &lpLibelleModalite, &lpModifierLibelleModalite,
     "FicPrAppValeurDejaDansListe", false, &lpModaliteParDefaut, "FicPrAppImpossibleModifModalite"},
};
constexpr lpR lpRefusModalites[] = {
    {&lpModaliteParDefaut, "FicPrAppSupprImpModDefaut", "FicPrAppSuppressionImpossible"},
    {&lpModaliteUtilisee, "FicPrAppSupprImpModUtilise", "FicPrAppSuppressionImpossible"},
};
constexpr const char* lpQuestionModalites[] = {"FicPrAppConfirmerSuppression", "FicPrAppConfirmerSuppressionModalite"};

constexpr lpC lpColFamilles[] = {
    {"1", "FicParametrePageFamille", 200, lpS::Texte, LongueurNomFamille, &lpNomFamille, &lpModifierFamille,
     "FicPrAppNomDejaDansListe"},
};
constexpr const char* lpQuestionFamilles[] = {"FicPrAppVoulezVousVraimentSupprimerCetteFamille"};
constexpr lpC lpColSousFamilles[] = {
    {"1", "FicPrAppRubriques", 200, lpS::Texte, LongueurNomFamille, &lpNomSousFamille, &lpModifierSousFamille,
     "FicPrAppNomDejaDansListe"},
};
constexpr const char* lpQuestionSousFamilles[] = {"FicParametreGenerauxSuppressionSousFamille"};

// The maximum is the stored length of a label, applied both as the field's limit and as the cut
// made in ValiderEdition.
constexpr lpC lpColLibellesCours[] = {
    {"1", "FicPrAppTitreLibelleCours", 280, lpS::Texte, LongueurLibelleCours, &lpLibelleCours, &lpModifierLibelleCours,
     "FicPrAppNomDejaDansListe", true, &lpLibelleCoursParDefaut, "WinLibelleCoursModificationImpossibleParDefaut"},
};
constexpr lpR lpRefusLibellesCours[] = {
    {&lpLibelleCoursParDefaut, "WinLibelleCoursSuppressionImpossibleParDefaut"},
    {&lpLibelleCoursUtilise, "WinlibelleCoursSupprImpModUtilise"},
};
constexpr const char* lpQuestionLibellesCours[] = {"WinLibelleCoursConfirmerSuppression"};

// The colour column has no input kind that opens a text field; it changes through ChangerCouleur,
// called by EditerCouleur. The default site's name is protected with no message, so the cell
// simply does not open.
constexpr lpC lpColSites[] = {
    {"1", nullptr, 30, lpS::Couleur, 0, &lpAucunTexte, nullptr, nullptr, false, nullptr, nullptr, nullptr, nullptr,
     &lpCouleurSite, &lpCouleurDuSite},
    {"2", "FicPrappSites", 130, lpS::Texte, LargeurNomSite, &lpNomSite, &lpRenommerSite, "FicPrAppNomDejaDansListe", true,
     &lpSiteParDefaut},
};
constexpr std::int8_t lpCreationSites[] = {1};
// The reasons' own orders (creation, label, colour, deletion) are not in the program: the list
// shows them and their statuses go through the status dialog.
constexpr lpC lpColMotifs[] = {
    {"1", nullptr, 34, lpS::Couleur, 0, &lpAucunTexte, nullptr, nullptr, false, nullptr, nullptr, nullptr, nullptr,
     &lpCouleurMotif},
    {"2", "FicPrAppLibelle", 250, lpS::Aucune, 25, &lpLibelleMotif, nullptr, nullptr, false},
    {"3", "FicPrAppStatutProf", 170, lpS::Statut, 0, &lpStatutProfesseur, nullptr, nullptr, false, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, false, &lpImageProfesseur},
    {"4", "FicPrAppStatutClasse", 170, lpS::Statut, 0, &lpStatutClasse, nullptr, nullptr, false, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, false, &lpImageClasse},
};
// Only the default site is refused beforehand. Other obstacles are left to SupprimerSite, whose
// failure makes the editor answer false.
constexpr lpR lpRefusSites[] = {{&lpSiteParDefaut, "FicPrAppSuppressionImpossible"}};

// Looked up by Genre through GenreListeParametres, so a kind must appear once. A null Creer
// removes the creation row and a null Supprimer forbids deletion. The weightings here have no
// Creer because a fraction is created by EditerPonderation with row 0. The sites have no Question,
// so Supprimer asks nothing for them.
constexpr lpG lpGenres[] = {
    {.Genre = lpT::Alternances, .Titre = "FicParamGenerauxAlternances", .Aide = "MFicheAlternances",
     .Articles = &lpAlternances, .Colonnes = lpColAlternances, .Creer = &lpCreerAlternance,
     .OrdreCreation = lpCreationAlternances, .RefusCreation = "FicPrAppValeurDejaDansListe", .Refus = lpRefusAlternances,
     .Question = lpQuestionAlternances, .Supprimer = &lpSupprimerAlternance, .ColonneRecherche = 0},
    {.Genre = lpT::Ponderations, .Titre = "FicParamGenerauxPonderations", .Aide = "MFichePonderations",
     .Articles = &lpPonderations, .Colonnes = lpColPonderationsFraction, .OrdreCreation = lpCreationPremiere,
     .RefusCreation = "FicPrAppValeurDejaDansListe", .Refus = lpRefusPonderations, .Question = lpQuestionPonderations,
     .Supprimer = &lpSupprimerPonderation},
    {.Genre = lpT::Disciplines, .Titre = "FicParamGenerauxDisciplines", .Aide = "MFicheDisciplines",
     .Articles = &lpDisciplines, .Colonnes = lpColDisciplines, .Creer = &lpCreerDiscipline,
     .OrdreCreation = lpCreationPremiere, .RefusCreation = "FicPrAppNomDejaDansListe", .Refus = lpRefusDisciplines,
     .Question = lpQuestionDisciplines, .Supprimer = &lpSupprimerDisciplines, .SuppressionGroupee = true,
     .ColonneRecherche = 1},
    {.Genre = lpT::Modalites, .Titre = "FicParamGenerauxTitreModalite", .Aide = "MFicheModalites",
     .Articles = &lpModalites, .Colonnes = lpColModalites, .Creer = &lpCreerModalite, .OrdreCreation = lpCreationPremiere,
     .RefusCreation = "FicPrAppValeurDejaDansListe", .Refus = lpRefusModalites, .Question = lpQuestionModalites,
     .Supprimer = &lpSupprimerModalite, .ColonneRecherche = 0},
    {.Genre = lpT::Familles, .Titre = nullptr, .Aide = nullptr, .Articles = &lpFamilles, .Colonnes = lpColFamilles,
     .Creer = &lpCreerFamille, .OrdreCreation = lpCreationPremiere, .RefusCreation = "FicPrAppNomDejaDansListe",
     .Avertir = &lpFamilleUtilisee, .Avertissement = "FicPrAppAttentionFamilleUtilisees",
     .Question = lpQuestionFamilles, .Supprimer = &lpSupprimerFamille, .ColonneRecherche = 0},
    {.Genre = lpT::MotifsAbsence, .Titre = "FicParamGenerauxMotifsDesAbsences", .Aide = "MFicheMotifDAbsence",
     .Articles = &lpMotifsAbsence, .Colonnes = lpColMotifs, .ColonneRecherche = 1},
    {.Genre = lpT::LibellesCours, .Titre = "FicParamGenerauxLibellesCours", .Aide = nullptr,
     .Articles = &lpLibellesCours, .Colonnes = lpColLibellesCours, .Creer = &lpCreerLibelleCours,
     .OrdreCreation = lpCreationPremiere, .RefusCreation = "FicPrAppNomDejaDansListe", .Refus = lpRefusLibellesCours,
     .Question = lpQuestionLibellesCours, .Supprimer = &lpSupprimerLibelleCours, .ColonneRecherche = 0},
    {.Genre = lpT::Sites, .Titre = nullptr, .Aide = "MFicheSites", .Articles = &lpSites, .Colonnes = lpColSites,
     .Creer = &lpCreerSite, .OrdreCreation = lpCreationSites, .RefusCreation = "FicPrAppNomDejaDansListe",
     .Refus = lpRefusSites, .Supprimer = &lpSupprimerSite},
};
// The weightings entered per hour: the same kind with its two columns and its creation.
constexpr lpG lpPonderationsParHeure{.Genre = lpT::Ponderations, .Titre = "FicParamGenerauxPonderations",
                                   .Aide = "MFichePonderations", .Articles = &lpPonderations,
                                   .Colonnes = lpColPonderationsHeure, .Creer = &lpCreerPonderationParHeure,
                                   .OrdreCreation = lpCreationPremiere, .RefusCreation = "FicPrAppValeurDejaDansListe",
                                   .Refus = lpRefusPonderations, .Question = lpQuestionPonderations,
                                   .Supprimer = &lpSupprimerPonderation};
// Shares the value Familles with the families entry, so it cannot be found by kind. It is reached
// through GenreSousFamillesParametres, and the editor tells it apart by its address: a copy of
// this object would be treated as a family list.
constexpr lpG lpSousFamilles{.Genre = lpT::Familles, .Titre = nullptr, .Aide = nullptr, .Articles = &lpArticlesSousFamilles,
                           .Colonnes = lpColSousFamilles, .Creer = &lpCreerSousFamille,
                           .OrdreCreation = lpCreationPremiere, .RefusCreation = "FicPrAppNomDejaDansListe",
                           .Avertir = &lpSousFamilleUtilisee, .Avertissement = "FicParametreGenerauxRefSousFamParRelation",
                           .Question = lpQuestionSousFamilles, .Supprimer = &lpSupprimerSousFamille};

// The year's codes and the numerators they get for N weeks.
struct TNumerateurCode {
  // Translation key of the code. The comparison is made with its translation, so the codes in the
  // base must be in the running language to match.
  const char* Cle;
  // Gives the numerator from the number of weeks alone; the alternation's former numerator plays
  // no part for these codes.
  std::uint32_t (*Numerateur)(std::uint32_t n);
};
// Integer divisions round so that the parts of a split add up to the year. For 35 weeks, Q gives
// 18, T1, T2 and T3 give 12, 12 and 11, S1 and S2 give 18 and 17, and T12 gives 24. For 52 weeks,
// T1, T2 and T3 give 18, 17 and 17.
constexpr TNumerateurCode lpNumerateursCodes[] = {
    {"FicParamGenerauxH", [](std::uint32_t n) { return n; }},
    {"FicParamGenerauxQ", [](std::uint32_t n) { return (n + 1) / 2; }},
    {"FicParamGenerauxQ1", [](std::uint32_t n) { return (n + 1) / 2; }},
    {"FicParamGenerauxQ2", [](std::uint32_t n) { return (n + 1) / 2; }},
    {"FicParamGenerauxT1", [](std::uint32_t n) { return (n + 2) / 3; }},
    {"FicParamGenerauxT2", [](std::uint32_t n) { return (n + 1) / 3; }},
    {"FicParamGenerauxT3", [](std::uint32_t n) { return n / 3; }},
    {"FicParamGenerauxT12", [](std::uint32_t n) { return (n + 2) / 3 + (n + 1) / 3; }},
    {"FicParamGenerauxT13", [](std::uint32_t n) { return (n + 2) / 3 + n / 3; }},
    {"FicParamGenerauxT23", [](std::uint32_t n) { return (n + 1) / 3 + n / 3; }},
    {"FicParamGenerauxS1", [](std::uint32_t n) { return (n + 1) / 2; }},
    {"FicParamGenerauxS2", [](std::uint32_t n) { return n / 2; }},
};

}  // namespace

// ---- Site operations

std::int32_t TOperationsSites::CreerSiteAvecTrajets(TContexteApplication& contexte, TNetBase* base, std::string_view nom,
                                                    std::uint32_t couleur) {
  // Goes through the same helper as the list's own creation, but with the caller's colour and with
  // the failure text shown.
  return lpOperationSite(contexte, [&](TResultatParCode** r) { return lpSiteEtTrajets(base, nom, couleur, r); });
}

std::int32_t TOperationsSites::CreerTrajetSite(TContexteApplication& contexte, TNetBase* base, std::uint32_t siteA,
                                               std::uint32_t siteB, double duree) {
  // The namespace is needed: inside the class, the bare name would find this member function
  // instead of the free one with the same name.
  return lpOperationSite(contexte, [&](TResultatParCode** r) { return brevanor::CreerTrajetSite(base, siteA, siteB, duree, r); });
}

std::int32_t TOperationsSites::SupprimerSiteCourant(TContexteApplication& contexte, TNetBase* base) {
  return lpOperationSite(contexte, [&](TResultatParCode** r) {
    // The site to delete is the one the sites table stands on, so the caller must place the table
    // first. No refusal test or question is run here, unlike in the editor's Supprimer.
    return SupprimerSite(base, NumeroCourantTable(TSite::Table(base)), false, r);
  });
}

std::int32_t TOperationsSites::SupprimerTrajetSiteCourant(TContexteApplication& contexte, TNetBase* base) {
  return lpOperationSite(contexte, [&](TResultatParCode** r) {
    return SupprimerTrajetSite(base, NumeroCourantTable(TableTrajetsSites(base)), r);
  });
}

std::int32_t TOperationsSites::RenommerSiteCourant(TContexteApplication& contexte, TNetBase* base, std::string_view nom) {
  const std::uint32_t site = NumeroCourantTable(TSite::Table(base));
  // The typed name is cut to the stored width before the comparison; otherwise a long name whose
  // stored part is unchanged would send a useless order. With no current site (0) the shortcut is
  // skipped and ModifierNomSite decides the answer.
  if (site != 0 && platform::PremiersCaracteres(nom, LargeurNomSite) == TSite::NomSite(base, site)) return Reussie;
  return lpOperationSite(contexte, [&](TResultatParCode** r) { return ModifierNomSite(base, site, nom, r); });
}

std::int32_t TOperationsSites::ChangerCouleurSiteCourant(TContexteApplication& contexte, TNetBase* base,
                                                         std::uint32_t couleur) {
  const std::uint32_t site = NumeroCourantTable(TSite::Table(base));
  // The same colour counts as done without an order; the test on 0 keeps a missing current site
  // from passing for success.
  if (site != 0 && couleur == TSite::CouleurSite(base, site)) return Reussie;
  return lpOperationSite(contexte, [&](TResultatParCode** r) { return ModifierCouleurSite(base, site, couleur, r); });
}

// ---- Declarations

const TGenreListeParametres* GenreListeParametres(TypeListeParametres genre) {
  // The address returned is that of a constexpr table entry, valid for the whole run, so the
  // editor can keep a reference to it and compare addresses.
  for (const lpG& g : lpGenres)
    if (g.Genre == genre) return &g;
  return nullptr;
}

const TGenreListeParametres& GenreSousFamillesParametres() { return lpSousFamilles; }

const TGenreListeParametres* GenreListeParametresDeParametre(std::int32_t parametre) {
  // Sites is used as the highest value of the enumeration: a kind declared after it would be
  // refused here until this bound is changed. The test comes before the cast so that an
  // out-of-range number is never turned into a kind.
  if (parametre < 0 || parametre > static_cast<std::int32_t>(TypeListeParametres::Sites)) return nullptr;
  return GenreListeParametres(static_cast<TypeListeParametres>(parametre));
}

const char* TitreFamillesParametres(std::uint8_t genreFamille) {
  switch (genreFamille) {
    case GenreFamilleMatieres: return "FicParamGenerauxFamillesMatiere";
    case GenreFamilleEleves: return "FicParamGenerauxFamillesEleve";
    case GenreFamilleClasses: return "FicParamGenerauxFamillesClasse";
    // The teachers' title is also the answer for an unknown genre, so the result is never null.
    default: return "FicParamGenerauxFamillesProf";
  }
}

const char* AideFamillesParametres(std::uint8_t genreFamille) {
  switch (genreFamille) {
    case GenreFamilleMatieres: return "MFicheFamillesMatieres";
    case GenreFamilleEleves: return "MFicheFamillesEleves";
    case GenreFamilleClasses: return "MFicheFamillesClasses";
    // Same fallback as in TitreFamillesParametres, which keeps title and help page on the same
    // genre.
    default: return "MFicheFamillesProfesseurs";
  }
}

// Reads the whole text as an unsigned decimal, or gives nothing. " 42 " gives 42, while "", "-5",
// "12a" and a value above maximum give nullopt, which stays distinct from a typed 0.
std::optional<std::uint32_t> LireNombreStrict(std::string_view texte, std::uint32_t maximum) {
  texte = lpSansEspaces(texte);
  // Nine digits at most, that is 999999999, which fits in 32 bits. Longer texts are refused even
  // if they are only leading zeros.
  if (texte.empty() || texte.size() > 9) return std::nullopt;
  std::uint32_t n = 0;
  // from_chars stops at the first character that is not a digit without reporting an error, so the
  // end pointer must also be checked: "12a" stops after 12.
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
  if (erreur != std::errc{} || fin != texte.data() + texte.size() || n > maximum) return std::nullopt;
  return n;
}

// Only the value 1 turns the option on; an absent setting and any other number both mean off.
bool OptionInstallationActive(std::optional<std::int64_t> lue) { return lue.has_value() && *lue == 1; }

// Kept per user and not in the base, so two users of the same base may see the weightings in
// different forms.
bool LirePonderationsParHeure() {
  return OptionInstallationActive(
      platform::TReglages::LireEntier(platform::TRuche::Utilisateur, CleOptionsInstallation, NomPonderationsParHeure));
}

// Writes 0 instead of removing the setting; the reader treats both as off. The result tells
// whether the write succeeded. An open editor keeps the form it was built with.
bool EcrirePonderationsParHeure(bool active) {
  return platform::TReglages::Ecrire(platform::TRuche::Utilisateur, CleOptionsInstallation, NomPonderationsParHeure,
                                     active ? "1" : "0");
}

// Known codes are recomputed from the weeks; other codes keep their numerator, lowered to the
// weeks if needed. With 35 weeks, an unknown code goes from 40 to 35 and stays at 10 if it was 10.
// A value lowered this way is not raised again when the year is lengthened.
std::uint32_t NumerateurPourSemaines(std::string_view code, std::uint32_t numerateur, std::uint32_t semaines) {
  for (const TNumerateurCode& c : lpNumerateursCodes)
    if (code == TraduireOuCle(c.Cle)) return c.Numerateur(semaines);
  return std::min(numerateur, semaines);
}

// ---- The editor

TEditeurListeParametres::TEditeurListeParametres(TContexteApplication& application, TNetBase* base,
                                                 const TGenreListeParametres& genre, TContexteParametres& contexte,
                                                 bool consultation, bool parHeure)
    : Application(application),
      Base(base),
      Genre(genre.Genre == lpT::Ponderations && parHeure ? lpPonderationsParHeure : genre),
      Contexte(contexte),
      Consultation(consultation),
      ParHeure(&Genre == &lpPonderationsParHeure) {
  // Fills the rows through Genre.Articles with this editor as argument, so the members must be set
  // by now. ParHeure is computed from the address of Genre: Genre must be declared before ParHeure
  // in the class, and must be a reference, or the comparison would not hold.
  Remplir();
}

// The only place that assigns Lignes. It must run after each change to the articles, and also
// after Famille or Contexte.GenreFamille changes. A selection whose article is gone is reset to 0;
// one that only moved keeps its article.
void TEditeurListeParametres::Remplir() {
  Lignes = Base != nullptr && Genre.Articles != nullptr ? Genre.Articles(*this) : std::vector<std::uint32_t>{};
  if (LigneDeArticle(Selection) == 0) Selection = 0;
}

// Turns a 1-based row into an article number. Row 0 and rows past the end give 0, which the
// methods of the editor treat as no article.
std::uint32_t TEditeurListeParametres::ArticleDeLigne(std::uint32_t ligne) const {
  return ligne >= 1 && ligne <= Lignes.size() ? Lignes[ligne - 1] : 0;
}

// Inverse of ArticleDeLigne by linear search. Article 0 always gives 0, even if the list were to
// contain it.
std::uint32_t TEditeurListeParametres::LigneDeArticle(std::uint32_t article) const {
  const auto it = std::find(Lignes.begin(), Lignes.end(), article);
  return article != 0 && it != Lignes.end() ? static_cast<std::uint32_t>(it - Lignes.begin() + 1) : 0;
}

bool TEditeurListeParametres::AvecCreation() const {
  if (Consultation || Genre.Creer == nullptr) return false;
  // Sub-families need a current family to be attached to, so the creation row disappears while
  // Famille is 0.
  return &Genre != &lpSousFamilles || Famille != 0;
}

std::int32_t TEditeurListeParametres::LargeurColonne(std::size_t colonne) const {
  return colonne < Genre.Colonnes.size() ? Genre.Colonnes[colonne].Largeur : 0;
}

std::int32_t TEditeurListeParametres::LargeurListe() const {
  std::int32_t l = 0;
  for (const lpC& c : Genre.Colonnes) l += c.Largeur;
  return l;
}

std::string TEditeurListeParametres::TitreColonne(std::size_t colonne) const {
  return colonne < Genre.Colonnes.size() ? lpTexte(Genre.Colonnes[colonne].Titre) : std::string();
}

std::string TEditeurListeParametres::Texte(std::size_t colonne, std::uint32_t ligne) {
  const std::uint32_t a = ArticleDeLigne(ligne);
  if (a == 0 || colonne >= Genre.Colonnes.size()) return {};
  return Genre.Colonnes[colonne].Lecteur(*this, a);
}

std::string TEditeurListeParametres::TexteCreation(std::size_t colonne) const {
  return colonne < TamponCreation.Cellules.size() ? TamponCreation.Cellules[colonne] : std::string();
}

// Tells how a cell should look. OuvrirEdition makes its own test of Protege and does not depend on
// this answer.
bool TEditeurListeParametres::EstProtege(std::size_t colonne, std::uint32_t ligne) {
  // In consultation the protected cells look like the others.
  if (Consultation || colonne >= Genre.Colonnes.size()) return false;
  const std::uint32_t a = ArticleDeLigne(ligne);
  const lpC& c = Genre.Colonnes[colonne];
  return a != 0 && c.Protege != nullptr && c.Protege(*this, a);
}

// The selection is kept as an article number, so it survives a new sort of the rows. For families
// and sub-families the base table is also moved to the article; selecting no row leaves the table
// where it was.
void TEditeurListeParametres::Selectionner(std::uint32_t ligne) {
  Selection = ArticleDeLigne(ligne);
  if (Selection == 0) return;
  // The address is tested first because sub-families carry the kind Familles too. In the other
  // order, a sub-family's number would be looked up among the families and stored in
  // FamilleMemorisee.
  if (&Genre == &lpSousFamilles) {
    (void)TableSousFamille(Base)->AllerA(Selection);
  } else if (Genre.Genre == lpT::Familles) {
    if (TNetGenre* t = TableFamille(Base)) (void)t->AllerA(Selection);
    Contexte.FamilleMemorisee = Selection;
  }
}

// ---- Editing

std::int32_t TEditeurListeParametres::PremiereCelluleCreation() const {
  // Gives -1 when the kind declares no creation cells, as for the absence reasons.
  return Genre.OrdreCreation.empty() ? -1 : Genre.OrdreCreation.front();
}

// Gives -1 both for the last cell and for a column outside the order; ValiderEdition takes -1 as
// the signal to create. For alternations, 1 leads to 0 and 0 leads to -1.
std::int32_t TEditeurListeParametres::CelluleCreationSuivante(std::size_t colonne) const {
  const auto it = std::find(Genre.OrdreCreation.begin(), Genre.OrdreCreation.end(), static_cast<std::int8_t>(colonne));
  if (it == Genre.OrdreCreation.end() || it + 1 == Genre.OrdreCreation.end()) return -1;
  return *(it + 1);
}

// Prepares a cell for typing; Ouverte stays at its initial value on each refusal, so the caller
// must test it before showing a field. Only text and number columns open here, as colours,
// statuses and fractions have their own methods.
TEditionListe TEditeurListeParametres::OuvrirEdition(std::size_t colonne, std::uint32_t ligne, bool enChaine) {
  TEditionListe e;
  if (Consultation || colonne >= Genre.Colonnes.size()) return e;
  const lpC& c = Genre.Colonnes[colonne];
  if (c.Saisie != lpS::Texte && c.Saisie != lpS::Nombre) return e;
  // For a number, the field limit is a count of digits and not a value: a maximum of 99 gives 2
  // characters and 999 gives 3. The value itself is checked in ValiderEdition.
  e.Maximum = c.Saisie == lpS::Nombre ? static_cast<std::uint32_t>(std::to_string(c.Maximum).size()) : c.Maximum;
  e.VideAnnule = true;
  if (ligne == 0) {
    if (!AvecCreation()) return e;
    const auto ordre = Genre.OrdreCreation;
    if (std::find(ordre.begin(), ordre.end(), static_cast<std::int8_t>(colonne)) == ordre.end()) return e;
    // Opening the first creation cell starts a new article, so what was left from an abandoned or
    // refused creation is dropped. Opening a later cell keeps the cells typed before it.
    if (static_cast<std::int32_t>(colonne) == PremiereCelluleCreation()) TamponCreation.Vider();
    e.Texte = TexteCreation(colonne);
    e.Ouverte = true;
    return e;
  }
  const std::uint32_t a = ArticleDeLigne(ligne);
  if (a == 0 || c.Modification == nullptr) return e;
  if (c.Protege != nullptr && c.Protege(*this, a)) {
    // Going on through the rows passes a protected row without a word.
    if (!enChaine) DireProtege(c, a);
    return e;
  }
  e.Texte = Texte(colonne, ligne);
  e.Ouverte = true;
  return e;
}

// Ends an edit and tells the caller whether to stop, keep the field open or go to the next
// creation cell. An empty text counts as a cancellation, so a cell cannot be emptied this way. Row
// 0 goes through Genre.Creer without a null test and relies on OuvrirEdition having allowed the
// opening.
TSuiteEditionListe TEditeurListeParametres::ValiderEdition(std::size_t colonne, std::uint32_t ligne, std::string texte,
                                                           bool annulee) {
  if (Consultation || colonne >= Genre.Colonnes.size() || annulee) return TSuiteEditionListe::Fin;
  const lpC& c = Genre.Colonnes[colonne];
  // Spaces go first, so they do not use up the permitted length. Numbers are cut at 9 characters,
  // the most LireNombreStrict accepts, so that an excessive value is refused and not shortened
  // into a valid one.
  texte = platform::PremiersCaracteres(lpSansEspaces(texte), c.Saisie == lpS::Nombre ? 9 : c.Maximum);
  if (texte.empty()) return TSuiteEditionListe::Fin;
  const std::uint32_t a = ligne == 0 ? 0 : ArticleDeLigne(ligne);
  if (ligne != 0 && a == 0) return TSuiteEditionListe::Fin;
  if (c.Saisie == lpS::Nombre) {
    const std::optional<std::uint32_t> n = LireNombreStrict(texte, c.Maximum);
    if (!n) {
      if (Bip) Bip();
      return TSuiteEditionListe::Refusee;
    }
    if (c.Controle != nullptr)
      if (const std::optional<std::string> refus = c.Controle(*this, a, *n)) {
        if (Bip) Bip();
        Message(*refus);
        return TSuiteEditionListe::Refusee;
      }
    // The number is written back in plain form, so "07" becomes "7" and equals the displayed text
    // when nothing has changed.
    texte = std::to_string(*n);
  }
  if (ligne == 0) {
    if (colonne < TamponCreation.Cellules.size()) TamponCreation.Cellules[colonne] = texte;
    // Nothing is created until the last cell of the order is validated; until then the values live
    // only in TamponCreation.
    if (CelluleCreationSuivante(colonne) >= 0) return TSuiteEditionListe::CelluleSuivante;
    if (!Genre.Creer(*this, TamponCreation)) {
      // The buffer is not emptied on this path, so the typed cells are still there if the caller
      // reopens the last one.
      Refuser(Genre.RefusCreation);
      Remplir();
      return TSuiteEditionListe::Refusee;
    }
    TamponCreation.Vider();
    SitesChanges();
  } else if (texte == Texte(colonne, ligne)) {
    // Unchanged text ends the edit without an order, a signal of change or a refill.
    return TSuiteEditionListe::Fin;
  } else if (!c.Modification(*this, a, texte)) {
    Refuser(c.Refus);
    // The rows are read again even after a failure, so the list shows what the base now holds.
    Remplir();
    return TSuiteEditionListe::Refusee;
  } else if (c.RafraichirRessources) {
    AjouterToutesRessourcesAMettreAJour(Application, Base->GetNumero());
  }
  Modifie();
  Remplir();
  return TSuiteEditionListe::Fin;
}

// Edits a weighting as a fraction through the SaisirPonderation dialogue; row 0 creates one. It
// declines in the per-hour form, where the numerator is typed straight into the cell.
bool TEditeurListeParametres::EditerPonderation(std::uint32_t ligne) {
  if (Consultation || !SaisirPonderation || ParHeure) return false;
  const std::uint32_t a = ArticleDeLigne(ligne);
  if (ligne != 0 && a == 0) return false;
  // A numerator of -1 tells the dialogue that there is no value yet; for an existing article, both
  // values are replaced by its own.
  double numerateur = -1, denominateur = 1;
  if (a != 0) {
    const lpC& c = Genre.Colonnes.front();
    if (c.Protege(*this, a)) {
      DireProtege(c, a);
      return false;
    }
    const TypePonderation p = lpPonderation(*this, a);
    numerateur = p.Numerateur;
    denominateur = p.Denominateur;
  }
  // The dialogue changes both values by reference; a false answer is a cancellation and leaves the
  // base untouched.
  if (!SaisirPonderation(numerateur, denominateur)) return false;
  bool fait = false;
  // Checked before the order so that two weightings do not hold the same pair of values; the
  // refusal uses the same text as a failed order.
  if (TPonderation::ExisteValeurs(Base, numerateur, denominateur))
    fait = false;
  else if (a != 0)
    fait = lpProcedure([&](TResultatParCode** r) {
      return ModifierNumerateurDenominateurPonderation(Base, a, numerateur, denominateur, r);
    });
  else
    fait = lpProcedure([&](TResultatParCode** r) { return CreerPonderation(Base, numerateur, denominateur, false, r); });
  if (!fait) {
    Refuser("FicPrAppValeurDejaDansListe");
    return false;
  }
  Modifie();
  Remplir();
  return true;
}

bool TEditeurListeParametres::EditerStatut(std::uint32_t ligne) {
  const std::uint32_t a = ArticleDeLigne(ligne);
  if (a == 0 || !DialogueStatut || Genre.Genre != lpT::MotifsAbsence) return false;
  // Unlike the other edits, consultation does not stop this one: the flag is passed on to the
  // status entry, which opens with it.
  if (!SaisirStatutMotifAbsence(Base, a, true, DialogueStatut, Consultation)) return false;
  Modifie();
  Remplir();
  return true;
}

bool TEditeurListeParametres::EditerCouleur(std::size_t colonne, std::uint32_t ligne) {
  const std::uint32_t a = ArticleDeLigne(ligne);
  if (Consultation || a == 0 || !ChoisirCouleur || colonne >= Genre.Colonnes.size() ||
      Genre.Colonnes[colonne].ChangerCouleur == nullptr)
    return false;
  std::uint32_t couleur = Couleur(colonne, ligne);
  const std::uint32_t avant = couleur;
  // The choice writes into couleur. The former value is kept so that confirming the same colour is
  // treated like a cancellation, with no order and no signal.
  if (!ChoisirCouleur(couleur) || couleur == avant) return false;
  if (!Genre.Colonnes[colonne].ChangerCouleur(*this, a, couleur)) {
    // A colour column has no refusal text, so null gives the beep alone.
    Refuser(nullptr);
    return false;
  }
  Modifie();
  Remplir();
  return true;
}

// 0 is the answer for a missing article or a column without colour, so it cannot be told apart
// from a real colour 0.
std::uint32_t TEditeurListeParametres::Couleur(std::size_t colonne, std::uint32_t ligne) {
  const std::uint32_t a = ArticleDeLigne(ligne);
  if (a == 0 || colonne >= Genre.Colonnes.size() || Genre.Colonnes[colonne].Couleur == nullptr) return 0;
  return Genre.Colonnes[colonne].Couleur(*this, a);
}

std::string TEditeurListeParametres::Image(std::size_t colonne, std::uint32_t ligne) {
  const std::uint32_t a = ArticleDeLigne(ligne);
  if (a == 0 || colonne >= Genre.Colonnes.size() || Genre.Colonnes[colonne].Image == nullptr) return {};
  return Genre.Colonnes[colonne].Image(*this, a);
}

// Tests the link to subjects only; a discipline used elsewhere but by no subject is still true
// here. An article with an empty name is left out.
bool TEditeurListeParametres::EstSansMatiere(std::uint32_t ligne) {
  const std::uint32_t a = ArticleDeLigne(ligne);
  return Genre.Genre == lpT::Disciplines && a != 0 && !TDiscipline::GetNom(Base, a).empty() &&
         lpUtilisationsDiscipline(*this, a, UD_Matieres) == 0;
}

// ---- Deletion

bool TEditeurListeParametres::Supprimer(const std::vector<std::uint32_t>& lignes) {
  // Rows are turned into article numbers before anything is deleted, since the rows change meaning
  // once the list is refilled. The result is true only if the deletion itself succeeded.
  if (Consultation || Genre.Supprimer == nullptr) return false;
  std::vector<std::uint32_t> confirmes;
  for (const std::uint32_t ligne : lignes) {
    const std::uint32_t a = ArticleDeLigne(ligne);
    // A row without article does not count as the one row handled: the loop goes on to the next.
    if (a == 0) continue;
    const lpR* refus = nullptr;
    // The first refusal that applies stops the search, and its message replaces the question for
    // that article.
    for (const lpR& r : Genre.Refus)
      if (r.Test(*this, a)) {
        refus = &r;
        break;
      }
    if (refus != nullptr) {
      Message(lpTexte(refus->Texte), lpTexte(refus->Titre));
    } else {
      std::string question;
      for (const char* cle : Genre.Question) question += (question.empty() ? "" : " ") + TraduireOuCle(cle);
      // A used family or sub-family may still be deleted, but the warning goes first. Families
      // then get a general question in place of their own, while sub-families keep theirs after
      // the warning.
      if (Genre.Avertir != nullptr && Genre.Avertir(*this, a))
        question = TraduireOuCle(Genre.Avertissement) + "\r\n" +
                   (&Genre == &lpSousFamilles ? question : TraduireOuCle("FicPrAppVoulezVousVraimentLaSupprimer"));
      // A kind without question (the sites) deletes at once.
      if (question.empty() || Question(question)) confirmes.push_back(a);
    }
    // Kinds without grouped deletion stop after the first valid row, confirmed or not. Their
    // Supprimer procedures read only the front of the list and depend on this. For disciplines,
    // each row gets its own refusal or question, then the confirmed ones go in one order.
    if (!Genre.SuppressionGroupee) break;
  }
  // The empty test must come first, as the deletion procedures take the first element without
  // checking.
  if (confirmes.empty() || !Genre.Supprimer(*this, confirmes)) {
    Remplir();
    return false;
  }
  Modifie();
  Remplir();
  SitesChanges();
  return true;
}

// Finds the first row whose search column starts with the text, by locale comparison on a prefix
// cut to the same number of characters, so accented letters count as one. Typing "Ma" stops at the
// first row starting that way. An empty text matches row 1.
std::uint32_t TEditeurListeParametres::Rechercher(std::string_view texte) {
  if (Genre.ColonneRecherche < 0 || Lignes.empty()) return 0;
  const std::size_t longueur = platform::NombreCaracteres(texte);
  for (std::uint32_t ligne = 1; ligne <= NombreLignes(); ++ligne) {
    const std::string cle = Texte(static_cast<std::size_t>(Genre.ColonneRecherche), ligne);
    if (platform::ComparerTexteLocale(platform::PremiersCaracteres(cle, longueur), texte) == 0) return ligne;
  }
  // With no match, the answer is the last row and not 0; 0 is kept for an empty list or a kind
  // without a search column.
  return NombreLignes();
}

// ---- Number of weeks

std::uint32_t TEditeurListeParametres::NombreSemaines() {
  const TypeInfosBase* infos = Base != nullptr ? InfosBases(Application, Base->GetNumero()) : nullptr;
  return infos != nullptr ? infos->NombreSemaines() : 0;
}

bool TEditeurListeParametres::SaisirNombreSemaines(std::string_view texte) {
  if (Consultation) return false;
  const std::string_view t = lpSansEspaces(texte);
  if (t.empty()) return false;
  // Digits only; a number past 52 stores 52.
  const std::optional<std::uint32_t> lu = LireNombreStrict(t.size() > 3 ? std::string_view("999") : t, 999);
  if (!lu) return false;
  // 0 is readable but forbidden, so it gets a message, while an unreadable text is refused
  // silently.
  if (*lu == 0) {
    Message(TraduireOuCle("FicParamGenerauxLeNombreSemainesSup0"));
    return false;
  }
  const std::uint32_t n = std::min(*lu, lpMaxSemaines);
  TypeInfosBase* infos = InfosBases(Application, Base->GetNumero());
  // Comparing after the cap matters: 60 typed in a year of 52 weeks changes nothing and leaves
  // without recalculation.
  if (infos == nullptr || n == infos->NombreSemaines()) return false;
  // The number of weeks and the numerators that depend on it change in one transaction, so a
  // numerator that cannot be changed makes the whole entry fail. From 52 to 35 weeks, a Q code
  // goes from 26 to 18.
  const bool fait = EssayerDansTransaction(Base, [&] {
    if (!ReglageReussi(SetNombreSemaines(Application, *infos, n))) return false;
    // The visitor returns true to stop, which happens only when a change fails; PourChaque then
    // answers true, and the negation turns a complete pass into success.
    return !TAlternance::PourChaque(Base, 3, [&](std::uint32_t alternance, const TypeAlternance& a) {
      const std::uint32_t v = NumerateurPourSemaines(TAlternance::CodeDe(a), a.Numerateur, n);
      // Alternations whose numerator stays the same are passed over, so they cannot make the
      // transaction fail.
      if (v == a.Numerateur) return false;
      return !lpProcedure([&](TResultatParCode** r) { return ModifierNumerateurAlternance(Base, alternance, v, r); });
    });
  });
  if (!fait) return false;
  Message(TraduireOuCle("FicParamGenerauxActualisationDesNumerateurs"));
  // Done only after the transaction has succeeded, because the new numerators affect the resources
  // of the whole base.
  AjouterToutesRessourcesAMettreAJour(Application, Base->GetNumero());
  Modifie();
  Remplir();
  return true;
}

// ---- Unused disciplines

std::uint32_t TEditeurListeParametres::NombreDisciplinesInutilisees() {
  std::uint32_t n = 0;
  for (std::uint32_t ligne = 1; ligne <= NombreLignes(); ++ligne)
    if (EstSansMatiere(ligne)) ++n;
  return n;
}

std::string TEditeurListeParametres::LibelleSupprimerDisciplines() {
  return TraduireOuCle("FicPrAppSupprimerLesDisciplinesInutilisees") + " " + std::to_string(NombreDisciplinesInutilisees()) +
         " " + TraduireOuCle("FicPrAppenrouge");
}

// Asks once for the whole set and goes back to the table instead of the displayed rows. Only
// disciplines without any use, UD_Vide apart, are deleted, which is stricter than the subject test
// behind the count.
bool TEditeurListeParametres::SupprimerDisciplinesInutilisees() {
  if (Consultation || !Question(TraduireOuCle("FicParamGenerauxSupprimerDisciplines"))) return false;
  std::vector<std::uint32_t> inutiles;
  for (const std::uint32_t d : NumerosSelonIndex(TDiscipline::Table(Base), 3))
    if (!TDiscipline::GetNom(Base, d).empty() && !lpDisciplineUtilisee(*this, d)) inutiles.push_back(d);
  // The selected discipline may be among the deleted ones, so the selection is cleared before the
  // order and not left to Remplir.
  Selection = 0;
  // With nothing to delete, no order is sent and the result is false, as for a failure.
  const bool fait = !inutiles.empty() && lpSupprimerDisciplines(*this, inutiles);
  if (fait) Modifie();
  Remplir();
  return fait;
}

// ---- Half-day absence threshold

std::uint32_t TEditeurListeParametres::SeuilDEPMinutes() {
  const TypeInfosBase* infos = Base != nullptr ? InfosBases(Application, Base->GetNumero()) : nullptr;
  // The threshold is stored as a fraction of a day: 0.5 gives 720 minutes. Rounding is needed
  // because a value such as 250/1440 may come back slightly under 250, and truncation would then
  // lose a minute.
  return infos != nullptr ? static_cast<std::uint32_t>(std::lround(infos->SeuilDEP() * 1440.0)) : 0;
}

bool TEditeurListeParametres::ModifierSeuilDEP(std::uint32_t minutes) {
  TypeInfosBase* infos = Base != nullptr ? InfosBases(Application, Base->GetNumero()) : nullptr;
  // 1439 is the last minute of a day, so the stored fraction stays below 1. The comparison is made
  // in whole minutes, which keeps rounding noise in the stored fraction from looking like a
  // change.
  if (Consultation || infos == nullptr || minutes > 1439 || minutes == SeuilDEPMinutes()) return false;
  if (!ReglageReussi(SetReglageDuree(Application, *infos, 4, minutes / 1440.0))) return false;
  Modifie();
  return true;
}

// ---- Messages

void TEditeurListeParametres::DireProtege(const TColonneListeParametres& c, std::uint32_t article) {
  // A column that declares neither message stays fully silent, beep included; this is the case of
  // the alternation numerator and the site name.
  if (c.MessageProtegeDe == nullptr && c.MessageProtege == nullptr) return;
  if (Bip) Bip();
  // A message that depends on the article takes precedence over the fixed one.
  Message(c.MessageProtegeDe != nullptr ? c.MessageProtegeDe(*this, article) : lpTexte(c.MessageProtege),
          lpTexte(c.TitreProtege));
}

void TEditeurListeParametres::Refuser(const char* cle) {
  if (Bip) Bip();
  if (cle != nullptr) Message(TraduireOuCle(cle));
}

// The title is placed as a first line above the text, since the message call receives a single
// string here.
void TEditeurListeParametres::Message(const std::string& texte, const std::string& titre) {
  (void)AfficherMessageDonnees(&Application, titre.empty() ? texte : titre + "\r\n" + texte);
}

bool TEditeurListeParametres::Question(const std::string& texte) {
  return AfficherMessageDonnees(&Application, texte, lpGenreQuestion, lpBoutonsOuiNon) == lpReponseOui;
}

void TEditeurListeParametres::SitesChanges() {
  // The callback receives the new count of sites. For other kinds this does nothing, so creation
  // and deletion can call it without checking the kind.
  if (Genre.Genre == lpT::Sites && SurNombreSites) SurNombreSites(TSite::Nombre(Base));
}

// Both callbacks are optional. Edits call this before Remplir, so while they run Lignes still
// holds the rows from before the change.
void TEditeurListeParametres::Modifie() {
  if (SignalerModification) SignalerModification();
  if (ActualiserAffichages) ActualiserAffichages();
}

}  // namespace brevanor
