/*
 * Writes an export's tables as XML and forwards their filling to a filler. A table walks its
 * articles in index order and hands each to the formatter; an article turns its columns into
 * attributes, then child elements, and passes objects, references and lists back through the same
 * formatter call. The writers share the formatter's current node, so each sets it again before
 * adding anything. Field names come from the maps filled by Construire, which must run before
 * writing.
 */
#include "exchange/xmlexport/TablesExportXML.h"

#include "core/objects/Format.h"
#include "kernel/ChampObject.h"
#include "kernel/Champs.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
constexpr TProprieteDeclaree champsArticleExportXML[] = {champs::Cardinal("NumeroArticleTableQo")};

bool EstChampObjet(TCustomChamp* c) { return dynamic_cast<TChampObject*>(c) != nullptr; }
}  // namespace

BV_DEFINIR_CLASSE(TRemplisseurArticleExportXML, TObject)
BV_DEFINIR_CLASSE_COMPLETE(TArticleExportXML, TArticle, TArticleExportXML::TMeta, champsArticleExportXML,
                           IExportableXML, ISerializable)
BV_DEFINIR_CLASSE(TListeArticlesExportXML, TListeArticles, IExportableXML)
BV_DEFINIR_CLASSE(TTableExportXML, TTable, IRemplisseurArticleExportXML, IExportableXML, ISerializable)

// --- Articles ---------------------------------------------------------------------------

TCustomChamp* TArticleExportXML::ChampDe(std::int32_t champ) const {
  // Callers give nil different meanings: ValeurTexte throws, EstRenseigne answers true, and
  // ErreurChamp keeps the number as a plain code.
  return Table != nullptr && champ >= 0 && champ < Table->NombreChamps() ? Table->Champ(champ) : nullptr;
}

std::string TArticleExportXML::ValeurTexte(std::int32_t champ) {
  TCustomChamp* c = ChampDe(champ);
  // Position is tested here because the column reads below use it as their rank.
  if (c == nullptr || Position == MaxInt)
    throw TExceptionExportXML(Formater("Echec dans la récupération de la valeur du champ : %s",
                                       {c != nullptr ? c->GetNom() : std::to_string(champ)}));
  // These fields have no text of their own; ExporterXML writes what they point to.
  if (EstChampObjet(c) || c->EstReference()) return {};
  if (dynamic_cast<TChampBooleen*>(c) != nullptr) return GetBooleen(champ) ? "1" : "0";
  return c->ValeurEnTexte(Position);
}

bool TArticleExportXML::EstRenseigne(std::int32_t champ) {
  TCustomChamp* c = ChampDe(champ);
  // A field the table lacks counts as filled, so VerifierObligatoires raises no error for it.
  if (c == nullptr) return true;
  if (EstChampObjet(c)) return GetObjet(champ) != nullptr;
  if (c->EstReference()) return !EstReferenceNulle(c->GetReference(Position));
  // With the text above, a boolean is filled even when false, since "0" is not empty. A class that
  // overrides ValeurTexte also changes this answer.
  return !ValeurTexte(champ).empty();
}

bool TArticleExportXML::VerifierObligatoires(std::initializer_list<std::int32_t> champs) {
  bool complet = true;
  // The loop goes on after a failure, so one pass reports each missing field: with fields 1 and 3
  // both empty, the article gets two errors.
  for (std::int32_t champ : champs)
    if (!EstRenseigne(champ)) {
      ErreurChamp(champ);
      complet = false;
    }
  return complet;
}

void TArticleExportXML::SetTexteLimite(std::int32_t champ, const std::string& texte, std::size_t max) {
  // The limit is inclusive: with max 4, a text of 4 characters is stored and one of 5 is refused,
  // leaving the field's earlier value in place.
  if (platform::NombreCaracteres(texte) > max) {
    ErreurChamp(champ);
    return;
  }
  SetString(champ, texte);
}

bool TArticleExportXML::SetObjetChamp(std::int32_t champ, TObject* objet) {
  try {
    SetObjet(champ, objet);
    return true;
  } catch (const std::exception&) {
    // The failure becomes an error of this article instead of stopping the export; the caller must
    // test the result, or the refused object is leaked.
    ErreurChamp(champ);
    return false;
  }
}

void TArticleExportXML::AjouterErreur(TErreurExportXML* erreur) {
  // The mere existence of the list makes EstValide false, so it must not be created before there
  // is an error to put in it.
  if (ListeErreurs == nullptr) ListeErreurs = std::make_unique<TListeErreursExportXML>(false);
  ListeErreurs->AjouterErreur(NiveauErreur, erreur);
}

void TArticleExportXML::ErreurChamp(std::int32_t champ) {
  TCustomChamp* c = ChampDe(champ);
  AjouterErreur(Creer<TErreurExportXML>(std::string(NomClasse()), static_cast<std::int32_t>(GetNumeroArticleTableQo()),
                                        champ, c != nullptr ? c->GetNom() : std::string(TexteSansInfo)));
}

void TArticleExportXML::LibererErreurs() {
  if (ListeErreurs == nullptr) return;
  // An article's list does not own its errors: those nobody took are freed here.
  if (auto toutes = ListeErreurs->ToutesLesErreurs())
    for (TErreurExportXML* e : *toutes) brevanor::Liberer(e);
  // Dropping the list makes EstValide true again, which lets a working article serve for another
  // record.
  ListeErreurs.reset();
}

void TArticleExportXML::LibererObjets() {
  if (Table == nullptr || Position == MaxInt) return;
  for (std::int32_t n = 0; n < Table->NombreChamps(); ++n)
    if (EstChampObjet(Table->Champ(n))) {
      TObject* o = GetObjet(n);
      if (o == nullptr) continue;
      // The field is emptied before the object is freed, so neither a second call nor the table's
      // destructor can reach it again.
      SetObjet(n, nullptr);
      brevanor::Liberer(o);
    }
}

TTableExportXML* TArticleExportXML::TableExport() const {
  return TableExportXML != nullptr ? TableExportXML : dynamic_cast<TTableExportXML*>(Table);
}

void TArticleExportXML::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  TTableExportXML* table = TableExport();
  if (table == nullptr) return;
  platform::TElementXml noeud = f.GetNoeudCourant();
  // Without an article name, attributes and child elements go straight into the node current on
  // entry.
  if (!table->NomArticle.empty()) noeud = f.AjouterNoeud(table->NomArticle, {});
  for (const auto& [champ, nom] : table->Attributs()) {
    f.SetNoeudCourant(noeud);
    const std::string texte = ValeurTexte(static_cast<std::int32_t>(champ));
    if (!texte.empty() || EcrireSiVide(static_cast<std::int32_t>(champ))) f.DefinirAttribut(nom, texte);
  }
  for (const auto& [champ, nom] : table->Balises()) {
    f.SetNoeudCourant(noeud);
    const auto n = static_cast<std::int32_t>(champ);
    TCustomChamp* c = ChampDe(n);
    TObject* objet = nullptr;
    TPossede<TListeArticlesExportXML> enveloppe;
    if (c != nullptr && EstChampObjet(c)) {
      objet = GetObjet(n);
      if (auto* liste = dynamic_cast<TListeArticles*>(objet); liste != nullptr) {
        // A list of articles is wrapped to make it exportable. The wrapper is owned by enveloppe,
        // which lives until the end of this turn, after the list has been written.
        enveloppe.reset(Creer<TListeArticlesExportXML>(liste));
        objet = enveloppe.get();
      }
    } else if (c != nullptr && c->EstReference()) {
      objet = GetReference(n);
    }
    auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
    if (interfacable != nullptr && interfacable->Comme<IExportableXML>() != nullptr) {
      // With an empty name the object writes directly into the article's node, with no element
      // around it.
      if (!nom.empty()) f.SetNoeudCourant(f.AjouterNoeud(nom, {}));
      formatter->EcrireObjet(objet, &TFSExportXML::ClasseStatique());
      continue;
    }
    // An object that cannot be exported is skipped without an element. A nil object goes on to the
    // text below, which is empty, so it is written only if EcrireSiVide says so.
    if (objet != nullptr) continue;
    const std::string texte = ValeurTexte(n);
    if (!texte.empty() || EcrireSiVide(n)) f.AjouterNoeud(nom, texte);
  }
  // The node left current is the article's, not the one found on entry; callers looping over
  // articles must set their own again.
  f.SetNoeudCourant(noeud);
}

void TArticleExportXML::Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) formatter->EcrireObjet(this, mode);
}

void TArticleExportXML::Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) {
  RefuserLectureExportXML(mode);
}

// --- Lists ------------------------------------------------------------------------------

TListeArticlesExportXML::TListeArticlesExportXML(TListeArticles* source) : TListeArticles(false) {
  if (source != nullptr) CopierDepuis(source, 0);
}

void TListeArticlesExportXML::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  const platform::TElementXml noeud = f.GetNoeudCourant();
  for (std::int32_t i = 0; i < NombreElements(); ++i) {
    TArticle* article = Article(i);
    if (article == nullptr) continue;
    f.SetNoeudCourant(noeud);
    formatter->EcrireObjet(article, &TFSExportXML::ClasseStatique());
    // Each article obtained from Article(i) is released once written; the table's loop, which
    // passes false to ArticleSelonIndex, releases nothing.
    article->Liberer();
  }
  f.SetNoeudCourant(noeud);
}

// --- Tables -----------------------------------------------------------------------------

TTableExportXML::TTableExportXML(const TClasseArticleMeta& classeArticle, TBase* base)
    : TTable(classeArticle, base, true, 1024) {}

void TTableExportXML::Construire() {
  TTable::Construire();
  // With another kind of article class both maps stay empty, and its articles write no field.
  if (auto* meta = dynamic_cast<const TClasseArticleExportXMLMeta*>(GetClasseArticle()); meta != nullptr)
    meta->DeclarerBalises(FBalises, FAttributs);
}

// This runs before the TTable destructor, while the columns can still be reached.
TTableExportXML::~TTableExportXML() {
  for (std::int32_t n = 0; n < NombreChamps(); ++n)
    if (auto* c = dynamic_cast<TChampObject*>(Champ(n)); c != nullptr) c->LibererObjets();
}

std::int32_t TTableExportXML::NumeroIndex(std::string_view nom) const {
  // The first match wins. The value returned when none matches can go straight into IndexOrdre,
  // where it means that no article is written.
  for (std::int32_t k = 0; k < NombreIndex(); ++k)
    if (Index(k)->GetNom() == nom) return k;
  return IndexOrdreAucun;
}

bool TTableExportXML::SupprimerArticleExporte(std::int32_t numero) {
  TArticle* a = ArticleDeNumero(numero, false);
  // The objects must go first: once the article is deleted, nothing here leads to them.
  if (auto* e = dynamic_cast<TArticleExportXML*>(a); e != nullptr) e->LibererObjets();
  return SupprimerNumero(numero);
}

void TTableExportXML::Premier(bool& encore) {
  encore = false;
  if (Remplisseur != nullptr) Remplisseur->Premier(encore);
}

void TTableExportXML::Terminer() {
  if (Remplisseur != nullptr) Remplisseur->Terminer();
}

TErreurStatut* TTableExportXML::Remplir(TArticleExportXML* article, bool& encore, std::int32_t parametre) {
  // Set before the filler is consulted, so a loop on encore stops at once for a table without one.
  encore = false;
  return Remplisseur != nullptr ? Remplisseur->Remplir(article, encore, parametre) : nullptr;
}

void TTableExportXML::ArticleTraite(TArticleExportXML* article) {
  if (Remplisseur != nullptr) Remplisseur->ArticleTraite(article);
}

void TTableExportXML::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  platform::TElementXml liste = f.GetNoeudCourant();
  if (!NomListe.empty()) liste = f.AjouterNoeud(NomListe, {});
  if (IndexOrdre != IndexOrdreAucun && Index(IndexOrdre) != nullptr) {
    // Ranks start at 1 and the first nil ends the walk: with three articles, rank 4 stops it.
    for (std::int32_t rang = 1;; ++rang) {
      TArticle* article = ArticleSelonIndex(IndexOrdre, rang, false);
      if (article == nullptr) break;
      f.SetNoeudCourant(liste);
      formatter->EcrireObjet(article, &TFSExportXML::ClasseStatique());
    }
  }
  f.SetNoeudCourant(liste);
}

void TTableExportXML::Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) formatter->EcrireObjet(this, mode);
}

void TTableExportXML::Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) {
  RefuserLectureExportXML(mode);
}

IRemplisseurArticleExportXML* RemplisseurDe(TTableExportXML* table) {
  // The interface returned is the table's own, so calls still pass through its forwarding methods
  // above.
  return table != nullptr && table->GetRemplisseur() != nullptr ? table->Comme<IRemplisseurArticleExportXML>()
                                                                : nullptr;
}

}  // namespace brevanor
