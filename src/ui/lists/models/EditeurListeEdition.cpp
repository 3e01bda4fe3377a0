/*
 * Runs a reference list whose behaviour comes from a TGenreListeEdition descriptor: its columns,
 * change functions, creation step, refusals and deletion rules. Remplir copies the listed article
 * numbers into an in-memory table with two indexes, one for the display order and one to find an
 * article, and the other methods translate rows through it. Edits and deletions go to the base
 * first, and then the rows are rebuilt. Row 0 is the creation row: its cells collect in
 * TamponCreation until the trigger column creates the article, whose number is kept in ArticleCree
 * for the cells that follow.
 */
#include "ui/lists/models/EditeurListeEdition.h"

#include <algorithm>
#include <memory>

#include "core/services/Qo.h"
#include "core/services/QoComparaisons.h"
#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/establishment/Statuts.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Numbers of the two indexes declared in the constructor. Reads by row use the first, searches by
// article the second; swapping them would return the wrong rows without any error.
constexpr std::int32_t eleIndexCle = 1, eleIndexArticle = 2;
constexpr std::uint8_t eleGenreQuestion = 1, eleBoutonsOuiNon = 1 | 2;
constexpr std::int32_t eleReponseOui = 6;

TContexteApplication* eleContexte(TNetBase* base) { return base != nullptr ? base->Contexte() : nullptr; }

}  // namespace

TEditeurListeEdition::TEditeurListeEdition(TNetBase* base, const TGenreListeEdition& genre, bool consultation)
    : Base(base), Genre(genre), Consultation(consultation) {
  TypeQo::CreerTable(Lignes, -1, static_cast<std::int32_t>(sizeof(TypeLigneEdition)), 2);
  // Used to give the addresses of Cle and Article when the index columns are declared; no row is
  // read through it here.
  auto* l = static_cast<TypeLigneEdition*>(Lignes);
  // Sorted by Cle and then by Article. Cle follows the genre's own order, so a position in this
  // index is the displayed row number.
  TypeQo::DeclarerIndex(Lignes, eleIndexCle, 2, 1);
  TypeQo::DeclarerColonneIndex(Lignes, eleIndexCle, 1, &l->Cle, 4, &ComparerCardinal);
  TypeQo::DeclarerColonneIndex(Lignes, eleIndexCle, 2, &l->Article, 4, &ComparerCardinal);
  TypeQo::DeclarerIndex(Lignes, eleIndexArticle, 1, 1);
  TypeQo::DeclarerColonneIndex(Lignes, eleIndexArticle, 1, &l->Article, 4, &ComparerCardinal);
  // Must come after the index declarations, since the rows are read back through those indexes.
  Remplir();
}

// The editor owns the row table created in its constructor.
TEditeurListeEdition::~TEditeurListeEdition() { TypeQo::DetruireTable(Lignes); }

// ---- Rows

void TEditeurListeEdition::Remplir() {
  // Emptied before the source table is looked up, so a genre without a table shows no rows rather
  // than old ones.
  TypeQo::Vider(Lignes);
  TNetGenre* t = TableListeEdition(Genre, Base);
  if (t == nullptr) return;
  const std::vector<std::uint32_t> ordre = NumerosSelonIndex(t, Genre.Index);
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    // The exclusion test is optional; a genre without one lists the whole index.
    if (Genre.Exclu != nullptr && Genre.Exclu(Genre, Base, ordre[i])) continue;
    // The key counts excluded articles too. For articles 7, 9 and 4 with 9 excluded the keys are 1
    // and 3, but the rows are still 1 and 2, because a row is a position in the index and not the
    // key.
    const TypeLigneEdition ligne{ordre[i], static_cast<std::uint32_t>(i + 1)};
    (void)TypeQo::AjouterDepuisTampon(Lignes, &ligne);
  }
}

std::uint32_t TEditeurListeEdition::NombreLignes() const { return TypeQo::NombreArticles(Lignes); }

std::uint32_t TEditeurListeEdition::ArticleDeLigne(std::uint32_t ligne) const {
  // Row 0 is the creation row and has no article. The 0 returned here, also for rows past the end,
  // is what the other methods test for.
  if (ligne == 0 || ligne > NombreLignes()) return 0;
  TypeLigneEdition l;
  return TypeQo::LireALaPosition(Lignes, eleIndexCle, ligne, &l) != 0 ? l.Article : 0;
}

std::uint32_t TEditeurListeEdition::LigneDeArticle(std::uint32_t article) const {
  if (article == 0) return 0;
  // Index 2 finds the row, index 1 gives its place.
  const std::uint32_t n = NombreLignes();
  TypeLigneEdition l;
  // Walks the articles in ascending order and stops at the first larger one: looking for 5 among
  // 2, 4 and 9 ends at 9. The cost grows with the list, which matters to callers that use this in
  // a loop.
  for (std::uint32_t p = 1; p <= n; ++p) {
    const std::uint32_t numero = TypeQo::LireALaPosition(Lignes, eleIndexArticle, p, &l);
    if (numero != 0 && l.Article == article) return TypeQo::PositionDeArticle(Lignes, numero, eleIndexCle);
    if (l.Article > article) break;
  }
  return 0;
}

// ---- Layout

std::int32_t TEditeurListeEdition::LignesFixes() const {
  // The descriptor's count includes the creation row, so one is taken off when creation is not
  // offered.
  return Genre.LignesFixes - (AvecCreation() ? 0 : 1);
}

std::int32_t TEditeurListeEdition::LignesVisibles() const {
  const std::int32_t lignes = static_cast<std::int32_t>(NombreLignes()) + LignesFixes();
  // An empty list still gets the minimum height, and a long one stops at the maximum.
  return std::clamp(lignes, LignesMin, LignesMax);
}

std::int32_t TEditeurListeEdition::HauteurListe() const { return LignesVisibles() * (HauteurLigne + 1) + 17; }

std::int32_t TEditeurListeEdition::LargeurColonne(std::size_t colonne) const {
  // A column outside the genre has width 0. The width also depends on ClasseLargeur, not on the
  // column alone.
  return colonne < Genre.Colonnes.size() ? LargeurColonneListeEdition(Genre.Colonnes[colonne], ClasseLargeur) : 0;
}

// ---- Selection

void TEditeurListeEdition::Selectionner(std::uint32_t ligne) {
  // Keeps the article number instead of the row, so the selection survives a Remplir that moves
  // rows.
  Selection = ArticleDeLigne(ligne);
  ValiderPermis = true;
  // Choosing the creation row, or no row, drops whatever an earlier creation had left, so the next
  // one starts empty.
  if (Selection == 0) {
    TamponCreation.Vider();
    ArticleCree = 0;
    return;
  }
  if (TNetGenre* t = TableListeEdition(Genre, Base)) (void)t->AllerA(Selection);
  // For this genre an excluded label can be selected but not validated, which is why ValiderPermis
  // is reset to true above before being worked out again.
  if (Genre.Genre == TypeListeEdition::EtiquettesCours) {
    TamponCreation.Vider();
    ValiderPermis = !EstExclue(ligne);
  }
}

// ---- Cells

std::string TEditeurListeEdition::Texte(std::size_t colonne, std::uint32_t ligne) const {
  if (colonne >= Genre.Colonnes.size()) return {};
  const std::uint32_t article = ArticleDeLigne(ligne);
  // A row without an article shows the genre's text for none, not an empty cell.
  if (article == 0) return TexteListeEdition(Genre.Aucun);
  return TexteColonneListeEdition(Genre, Genre.Colonnes[colonne], Base, article);
}

std::string TEditeurListeEdition::TexteCreation(std::size_t colonne) const {
  // The buffer may hold fewer cells than the genre has columns, so the index is checked against
  // the buffer itself.
  return colonne < TamponCreation.Cellules.size() ? TamponCreation.Cellules[colonne] : std::string();
}

std::string TEditeurListeEdition::Bulle(std::size_t colonne, std::uint32_t ligne) const {
  // A column's own hint comes first; a column without one shows the text of the first column,
  // whichever column was pointed at.
  if (!Genre.AvecBulles || ArticleDeLigne(ligne) == 0) return {};
  if (colonne < Genre.Colonnes.size() && !Genre.Colonnes[colonne].Bulle.Vide())
    return TexteListeEdition(Genre.Colonnes[colonne].Bulle);
  return Texte(0, ligne);
}

bool TEditeurListeEdition::EstParDefaut(std::uint32_t ligne) const {
  const std::uint32_t article = ArticleDeLigne(ligne);
  return article != 0 && EstParDefautListeEdition(Genre, Base, article);
}

bool TEditeurListeEdition::EstExclue(std::uint32_t ligne) const {
  // Exclusion goes by the label of the first column, compared with the locale's rules, and not by
  // article number. It exists for this one genre.
  if (Genre.Genre != TypeListeEdition::EtiquettesCours || ArticleDeLigne(ligne) == 0) return false;
  const std::string libelle = Texte(0, ligne);
  return std::any_of(EtiquettesExclues.begin(), EtiquettesExclues.end(),
                     [&](const std::string& e) { return platform::ComparerTexteLocale(e, libelle) == 0; });
}

// ---- Editing

std::int32_t TEditeurListeEdition::CelluleCreationSuivante(std::size_t colonne) const {
  // A column takes part in creation only if it is marked for it and also has a change function.
  // The result is -1 after the last such column, which ValiderEdition takes as the end of the
  // creation.
  for (std::size_t c = colonne + 1; c < Genre.Colonnes.size(); ++c)
    if (Genre.Colonnes[c].SaisieCreation && Genre.Colonnes[c].Modification != nullptr)
      return static_cast<std::int32_t>(c);
  return -1;
}

TEditionListe TEditeurListeEdition::OuvrirEdition(std::size_t colonne, std::uint32_t ligne) {
  TEditionListe e;
  if (Consultation || colonne >= Genre.Colonnes.size()) return e;
  const TColonneListeEdition& c = Genre.Colonnes[colonne];
  // A column without a change function is read-only, in the rows as well as in the creation row.
  if (c.Modification == nullptr) return e;
  e.Maximum = c.Maximum;
  e.VideAnnule = c.VideAnnule;
  if (ligne == 0) {
    if (!c.SaisieCreation) return e;
    // The first cell entered starts a new buffer; a cell after the one that created needs it.
    const bool premiere = std::none_of(Genre.Colonnes.begin(), Genre.Colonnes.begin() + static_cast<std::ptrdiff_t>(colonne),
                                       [](const TColonneListeEdition& x) { return x.SaisieCreation && x.Modification; });
    // Opening the first creation cell again throws away what was entered before, including the
    // link to an article already created; the article itself stays in the base.
    if (premiere) {
      TamponCreation.Vider();
      ArticleCree = 0;
    } else if (static_cast<std::int32_t>(colonne) > Genre.Creation.Declencheur && ArticleCree == 0) {
      // Cells past the trigger column change an existing article, so they stay shut until the
      // trigger has created it.
      return e;
    }
    e.Ouverte = true;
    return e;
  }
  const std::uint32_t article = ArticleDeLigne(ligne);
  if (article == 0) return e;
  // A default article has three outcomes: with a refusal text the user is told and the cell stays
  // shut, with DefautsFiges alone it stays shut silently, and otherwise it is edited like the
  // others.
  if (EstParDefautListeEdition(Genre, Base, article)) {
    if (!Genre.RefusParDefaut.Vide()) {
      if (Bip) Bip();
      (void)AfficherMessageDonnees(eleContexte(Base), TexteListeEdition(Genre.RefusParDefaut) + "\r\n" +
                                                         TraduireOuCle("FicLstSelectionModificationImpossible"));
      return e;
    }
    if (Genre.DefautsFiges) return e;
  }
  e.Texte = Texte(colonne, ligne);
  e.Ouverte = true;
  return e;
}

TSuiteEditionListe TEditeurListeEdition::ValiderEdition(std::size_t colonne, std::uint32_t ligne, std::string texte,
                                                        bool annulee) {
  if (Consultation || colonne >= Genre.Colonnes.size()) return TSuiteEditionListe::Fin;
  const TColonneListeEdition& c = Genre.Colonnes[colonne];
  if (c.Modification == nullptr) return TSuiteEditionListe::Fin;
  // The text is cut before the empty test, so both the test and the change function see what would
  // be stored.
  texte = platform::PremiersCaracteres(texte, c.Maximum);
  // Leaves before anything is touched: the creation buffer keeps its earlier cells and the base is
  // unchanged.
  if (annulee || (texte.empty() && c.VideAnnule)) return TSuiteEditionListe::Fin;
  TNetGenre* t = TableListeEdition(Genre, Base);
  const TPositionGardee garde(t);
  TResultatParCode* resultat = nullptr;
  if (ligne == 0) {
    const auto declencheur = static_cast<std::size_t>(Genre.Creation.Declencheur);
    // Stored before the trigger is tested, because Creer receives the buffer and must find the
    // trigger cell's own text in it.
    if (colonne < TamponCreation.Cellules.size()) TamponCreation.Cellules[colonne] = texte;
    // With the trigger at column 1, column 0 only fills the buffer, column 1 creates the article,
    // and column 2 changes the article just created.
    if (colonne < declencheur) return TSuiteEditionListe::CelluleSuivante;
    if (colonne == declencheur) {
      if (Genre.Creation.Creer == nullptr || !Genre.Creation.Creer(Genre, Base, TamponCreation, &resultat)) {
        Refuser(Genre.Creation.Refus);
        return TSuiteEditionListe::Refusee;
      }
      // Read straight after the creation, while the new article is still the table's current one;
      // Remplir and the guard's end come later.
      ArticleCree = CourantDuGenre();
      Signaler(Genre.Creation.Signaler);
    } else if (ArticleCree == 0 || !c.Modification(Genre, Base, ArticleCree, texte, &resultat)) {
      Refuser(c.Refus);
      Remplir();
      return TSuiteEditionListe::Refusee;
    }
    // The new or changed article has to be in the rows before the next cell opens.
    Remplir();
    if (CelluleCreationSuivante(colonne) >= 0) return TSuiteEditionListe::CelluleSuivante;
    // No creation cell is left, so the buffer and the article number are reset and the row is
    // ready for another article.
    TamponCreation.Vider();
    ArticleCree = 0;
    return TSuiteEditionListe::Fin;
  }
  const std::uint32_t article = ArticleDeLigne(ligne);
  if (article == 0) return TSuiteEditionListe::Fin;
  if (!c.Modification(Genre, Base, article, texte, &resultat)) {
    Refuser(c.Refus);
    // The rows are rebuilt after a refusal too, so the cell goes back to the stored value.
    Remplir();
    return TSuiteEditionListe::Refusee;
  }
  Signaler(Genre.SignalerModification);
  Remplir();
  return TSuiteEditionListe::Fin;
}

bool TEditeurListeEdition::CliquerEtat(std::uint32_t ligne) {
  // Clicking a state applies to the Statuts genre alone, and default articles keep theirs.
  if (Consultation || Genre.Genre != TypeListeEdition::Statuts) return false;
  const std::uint32_t article = ArticleDeLigne(ligne);
  if (article == 0 || EstParDefautListeEdition(Genre, Base, article)) return false;
  // The next state is worked out from the one stored now, so repeated clicks step through the
  // states.
  const std::uint8_t suivant = EtatStatutSuivant(EtatStatutListeEdition(Base, article));
  TResultatParCode* resultat = nullptr;
  const TPositionGardee garde(TableListeEdition(Genre, Base));
  const bool fait = ModifierStatutStatut(Base, article, suivant, &resultat);
  // Rebuilt whether or not the change went through; the caller learns the outcome from the result.
  Remplir();
  return fait;
}

// ---- Deletion

namespace {

// The first of the reasons that the article's uses meet; nil when none does.
const TRaisonListeEdition* eleRaison(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article,
                                     std::span<const TRaisonListeEdition> raisons) {
  // The order of the reasons is their priority: if an article meets two of them, only the first is
  // told.
  for (const TRaisonListeEdition& r : raisons)
    if (UtilisationsListeEdition(genre, base, article, r.Bits) != 0) return &r;
  return nullptr;
}

std::string eleTexteRaison(const TRaisonListeEdition& r, TNetBase* base, std::uint32_t article,
                           const TContexteSuppressionListe& contexte) {
  // The most specific text wins: one that knows the whole selection, then one built for the
  // article, then the fixed text.
  if (r.ComposerSelection != nullptr) return r.ComposerSelection(base, article, contexte);
  return r.Composer != nullptr ? r.Composer(base, article) : TexteListeEdition(r.Texte);
}

void eleRefuser(TNetBase* base, const TRaisonListeEdition& r, std::uint32_t article,
                const TContexteSuppressionListe& contexte) {
  (void)AfficherMessageDonnees(eleContexte(base), eleTexteRaison(r, base, article, contexte), GenreMessageInformation,
                               BoutonsMessageOk,
                               r.AvecTitre ? TraduireOuCle("FicLstSelectionSuppressionImpossible") : std::string());
}

bool eleOui(TNetBase* base, const std::string& question) {
  // Whatever reply is not the yes button counts as a no, so an unclear answer deletes nothing.
  return AfficherMessageDonnees(eleContexte(base), question, eleGenreQuestion, eleBoutonsOuiNon) == eleReponseOui;
}

// The article's deletion order; a refusal is told with the order's own message.
bool eleSupprimerArticle(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article) {
  // A genre without a deletion order deletes nothing, and no message is shown.
  if (genre.Supprimer == nullptr) return false;
  TResultatParCode* resultat = nullptr;
  const bool fait = genre.Supprimer(genre, base, article, &resultat);
  // Takes over the raw pointer filled by the order, so the result is freed on return, after its
  // message has been read.
  const std::unique_ptr<TResultatParCode> garde(resultat);
  if (!fait) (void)AfficherMessageDonnees(eleContexte(base), resultat != nullptr ? resultat->Message() : std::string());
  return fait;
}

}  // namespace

// Returns the articles really deleted, so the caller can tell them from those refused or declined.
// Without SuppressionParSelection one article goes through refusal, warning and question in turn;
// with it, one question covers the selection and then each article is checked by itself.
std::vector<std::uint32_t> SupprimerArticlesListeEdition(const TGenreListeEdition& genre, TNetBase* base,
                                                         std::span<const std::uint32_t> articles,
                                                         const std::string& nomBaseAdministrative) {
  std::vector<std::uint32_t> faits;
  TNetGenre* t = TableListeEdition(genre, base);
  // A list that starts with 0 is turned down as a whole, whatever follows.
  if (t == nullptr || articles.empty() || articles.front() == 0) return faits;
  const TPositionGardee garde(t);
  // The genre may word its own question from the article and the number of articles; otherwise its
  // fixed text is used.
  const auto question = [&](std::uint32_t article, std::size_t nombre) {
    return genre.QuestionDuGenre != nullptr ? genre.QuestionDuGenre(base, article, nombre)
                                            : TexteListeEdition(genre.Question);
  };
  TContexteSuppressionListe contexte;
  contexte.NomBaseAdministrative = nomBaseAdministrative;
  if (!genre.SuppressionParSelection) {
    const std::uint32_t article = articles.front();
    (void)t->AllerA(article);
    // Tested before asking, so the user is not asked to confirm a deletion that would then be
    // refused.
    if (const TRaisonListeEdition* r = eleRaison(genre, base, article, genre.Refus)) {
      eleRefuser(base, *r, article, contexte);
      return faits;
    }
    // A warning does not block: it is placed above the question, so one answer settles both.
    std::string texte = question(article, 1);
    if (const TRaisonListeEdition* a = eleRaison(genre, base, article, genre.Avertissements))
      texte = eleTexteRaison(*a, base, article, contexte) + "\r\n" + texte;
    if (eleOui(base, texte) && eleSupprimerArticle(genre, base, article)) faits.push_back(article);
    return faits;
  }
  contexte.Nombre = articles.size();
  // A no here ends the whole deletion. The number of articles is given to the question, and also
  // to the context from which the reasons build their texts.
  if (!eleOui(base, question(articles.front(), contexte.Nombre))) return faits;
  for (const std::uint32_t article : articles) {
    // Skips an article that the table can no longer reach, for example one that went together with
    // an earlier article of the selection.
    if (article == 0 || !t->AllerA(article)) continue;
    if (const TRaisonListeEdition* r = eleRaison(genre, base, article, genre.Refus)) {
      eleRefuser(base, *r, article, contexte);
      continue;
    }
    // A warned article needs a second yes of its own. Declining it skips that article alone, and
    // the loop goes on to the next.
    if (const TRaisonListeEdition* a = eleRaison(genre, base, article, genre.Avertissements);
        a != nullptr &&
        !eleOui(base, eleTexteRaison(*a, base, article, contexte) + "\r\n" + TexteListeEdition(genre.Question)))
      continue;
    if (eleSupprimerArticle(genre, base, article)) faits.push_back(article);
  }
  return faits;
}

bool TEditeurListeEdition::Supprimer(std::uint32_t ligne) { return Supprimer(std::vector<std::uint32_t>{ligne}) > 0; }

std::size_t TEditeurListeEdition::Supprimer(const std::vector<std::uint32_t>& lignes) {
  // Cleared before the first return, so a call that deletes nothing does not leave the list of an
  // earlier one.
  ArticlesRestants.clear();
  if (Consultation) return 0;
  // Rows are turned into articles before anything is deleted, because deleting row 2 turns row 3
  // into row 2. Rows without an article and repeated ones are dropped here.
  std::vector<std::uint32_t> articles;
  for (const std::uint32_t ligne : lignes)
    if (const std::uint32_t a = ArticleDeLigne(ligne);
        a != 0 && std::find(articles.begin(), articles.end(), a) == articles.end())
      articles.push_back(a);
  // A genre that deletes one article at a time keeps the first of the rows given.
  if (!Genre.SuppressionParSelection && articles.size() > 1) articles.resize(1);
  const std::vector<std::uint32_t> faits = SupprimerArticlesListeEdition(Genre, Base, articles, NomBaseAdministrative);
  // When nothing went, the rows are not rebuilt and ArticlesRestants stays empty.
  if (faits.empty()) return 0;
  const auto supprime = [&](std::uint32_t a) { return std::find(faits.begin(), faits.end(), a) != faits.end(); };
  Signaler(Genre.SignalerSuppression);
  // Must come before the rest, which looks up the remaining articles in the rebuilt rows.
  Remplir();
  if (supprime(Selection)) Selection = 0;
  // Keeps the articles that were asked for but not deleted, provided they are still listed.
  for (const std::uint32_t a : articles)
    if (!supprime(a) && LigneDeArticle(a) != 0) ArticlesRestants.push_back(a);
  // Put in the order of the screen, whatever order the rows were given in.
  std::sort(ArticlesRestants.begin(), ArticlesRestants.end(),
            [this](std::uint32_t x, std::uint32_t y) { return LigneDeArticle(x) < LigneDeArticle(y); });
  return faits.size();
}

// ---- Type-ahead

std::uint32_t TEditeurListeEdition::Rechercher(std::string_view texte) const {
  const std::uint32_t n = NombreLignes();
  // A genre without a search field gives 0, meaning no row, unlike a search without a match, which
  // gives the last row.
  if (Genre.ChampRecherche == nullptr) return 0;
  const std::string cle = platform::PremiersCaracteres(texte, Genre.LongueurRecherche);
  // The length is measured after the cut. If the genre searches on 3 characters, "Math" becomes
  // "Mat", and each name is cut to 3 as well before the comparison.
  const std::size_t longueur = platform::NombreCaracteres(cle);
  TNetGenre* t = TableListeEdition(Genre, Base);
  // Goes down the rows as displayed, so the first match is the topmost one.
  for (std::uint32_t ligne = 1; ligne <= n; ++ligne) {
    std::string nom;
    (void)LireTexteChampGenre(t, ArticleDeLigne(ligne), Genre.ChampRecherche, nom);
    if (platform::ComparerTexteLocale(platform::PremiersCaracteres(nom, longueur), cle) == 0) return ligne;
  }
  return n;
}

// ---- Own steps

void TEditeurListeEdition::Refuser(const TTexteListeEdition& refus) {
  // The beep sounds even when the genre has no refusal text to show.
  if (Bip) Bip();
  if (refus.Vide()) return;
  (void)AfficherMessageDonnees(eleContexte(Base), TexteListeEdition(refus));
}

void TEditeurListeEdition::Signaler(bool signaler) {
  // Both are needed: the genre must ask for the signal and a callback must be set, as calling an
  // empty std::function would throw.
  if (signaler && SignalerModification) SignalerModification();
}

// Meaningful only right after an order that leaves its article current, as the creation step does.
std::uint32_t TEditeurListeEdition::CourantDuGenre() const { return NumeroCourantTable(TableListeEdition(Genre, Base)); }

}  // namespace brevanor
