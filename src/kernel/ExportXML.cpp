// The XML dump of the data kernel: the referential of the classes, the schema of the
// tables (their indexes and key fields) and the data (articles and their values).
#include "kernel/ExportXML.h"

#include <algorithm>
#include <vector>

#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "kernel/TraiterArticle.h"

namespace brevanor {

namespace {

// The element of a column: its name and, unless only the data is written, its type word.
platform::TElementXml ChampVersXML(TCustomChamp* champ, platform::TElementXml noeud, std::uint8_t mode) {
  platform::TElementXml e = noeud.AjouterEnfant("champ");
  e.SetAttribut("nom", champ->GetNom());
  if (mode != MX_Donnees) e.SetAttribut("type", champ->NomType());
  // Returned so that the caller can complete it: IndexVersXML adds the sort direction and mode,
  // the article export adds the value as text.
  return e;
}

const char* UniciteEnXML(TypeRegleUnicite regle) {
  switch (regle) {
    case ruiSansRegle: return "sans";
    case ruiCleUnique: return "unique";
    case ruiCleUniqueSiNonNulle: return "saufzero";
    // Null for a rule without a word, in which case IndexVersXML leaves the attribute out.
    default: return nullptr;
  }
}

platform::TElementXml IndexVersXML(TIndex* index, platform::TElementXml noeud, std::uint8_t mode) {
  // Indexes belong to the schema alone; in another mode nothing is added to the parent and an
  // empty element is returned.
  if (mode != MX_Schema) return {};
  platform::TElementXml e = noeud.AjouterEnfant("index");
  e.SetAttribut("nom", index->GetNom());
  if (const char* unicite = UniciteEnXML(index->GetRegle())) e.SetAttribut("unicite", unicite);
  // The key fields are written in key order, so the order of the child elements carries the order
  // of the sort.
  for (std::int32_t i = 0; i < index->NombreCles(); ++i) {
    platform::TElementXml c = ChampVersXML(index->ChampCle(i), e, mode);
    c.SetAttribut("sens", index->Cle(i).Descendant ? "decroissant" : "croissant");
    c.SetAttribut("mode", static_cast<std::int64_t>(index->Cle(i).Mode));
  }
  return e;
}

// A node without pair for the base (when one is given) writes nothing, nor its subtree.
void NoeudVersXML(TNoeudReferentiel* n, platform::TElementXml parent, TBase* base) {
  if (base != nullptr && !n->PaireDe(base)) return;
  platform::TElementXml e = parent.AjouterEnfant("noeud");
  e.SetAttribut("classe", n->ClasseArticle != nullptr ? std::string(n->ClasseArticle->Nom()) : std::string());
  for (std::int32_t i = 0; i < n->NombreChampsPropres(); ++i) {
    TChampPublie* c = n->ChampPropre(i);
    platform::TElementXml ce = e.AjouterEnfant("champ");
    ce.SetAttribut("nom", c->GetLibelle());
    std::string type(c->GetNomDuType());
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for accented letters. A type word "integer" is written as "INTEGER".
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char x) { return static_cast<char>(std::toupper(x)); });
    ce.SetAttribut("type", type);
  }
  // Children are written inside the element of their parent, so the nesting of the XML is that of
  // the class tree.
  for (std::int32_t i = 0; i < n->NombreEnfants(); ++i) NoeudVersXML(n->Fils(i), e, base);
}

// Writes the article of each visited reference (a working copy of it).
class TSaveArticleToXMLNode : public TCustomTraiterArticle {
 public:
  TSaveArticleToXMLNode(platform::TElementXml noeud, std::uint8_t mode)
      : TCustomTraiterArticle(false), Noeud(noeud), Mode(mode) {}
  std::uint8_t Traiter(TListeArticles*) override {
    // A reference that yields no article is passed over, and the walk goes on.
    if (TArticle* a = Article()) a->SaveToXMLNode(Noeud, Mode);
    return 0;
  }

 private:
  platform::TElementXml Noeud;
  std::uint8_t Mode;
};

}  // namespace

platform::TElementXml TCustomTable::SaveToXMLNode(platform::TElementXml noeud, std::uint8_t) {
  // This element is the common start of both modes; TTable::SaveToXMLNode adds indexes or articles
  // to it.
  platform::TElementXml e = noeud.AjouterEnfant("table");
  e.SetAttribut("classe", NomClasseArticle());
  return e;
}

platform::TElementXml TTable::SaveToXMLNode(platform::TElementXml noeud, std::uint8_t mode) {
  platform::TElementXml e = TCustomTable::SaveToXMLNode(noeud, mode);
  if (mode == MX_Schema) {
    // Index 0 is left out of the schema, although the data export below walks the articles with
    // it. Both bounds count: with NombreIndexSchema at 4 and 3 indexes present, indexes 1 and 2
    // are written.
    for (std::int32_t k = 1; k < NombreIndexSchema && k < NombreIndex(); ++k) IndexVersXML(Index(k), e, mode);
  } else if (mode == MX_Donnees && NombreIndex() > 0) {
    TSaveArticleToXMLNode ecrire(e, mode);
    TraiterSelonIndex(0, &ecrire);
  }
  return e;
}

platform::TElementXml TArticle::SaveToXMLNode(platform::TElementXml noeud, std::uint8_t mode) {
  platform::TElementXml e = noeud.AjouterEnfant("article");
  e.SetAttribut("numero", static_cast<std::int64_t>(Numero()));
  // A working copy holds its values in its own table, whose columns are its source's.
  if (Table != nullptr && Position != MaxInt && Table->Existe(Position))
    for (std::int32_t i = 0; i < Table->NombreChamps(); ++i) {
      TCustomChamp* c = Table->Champ(i);
      ChampVersXML(c, e, mode).SetTexte(c->ValeurEnTexte(Position));
    }
  return e;
}

void TReferentiel::ExporterXML(platform::TElementXml noeud, std::uint8_t contenu, TBase* base) {
  if ((contenu & CX_Referentiel) != 0) {
    platform::TElementXml r = noeud.AjouterEnfant("referentiel");
    if (Racine() != nullptr) NoeudVersXML(Racine(), r, base);
  }
  // Neither remaining section is asked for, so the tables need not be walked.
  if ((contenu & (CX_Schema | CX_Donnees)) == 0) return;
  // The bases met and their classes, the tables without base and their classes.
  std::vector<TBase*> bases;
  std::vector<const TClasse*> classesBases;
  std::vector<TCustomTable*> tables;
  std::vector<const TClasse*> classesTables;
  // Adds a value once and keeps the order of first meeting, which becomes the order of the output.
  auto ajouter = [](auto& v, auto x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
  };
  TraiterTables(
      [&](TCustomTable* t) {
        // A table that belongs to a base is not listed itself: its base is, once, and writes the
        // export for it.
        if (TBase* b = t->GetBase()) {
          ajouter(bases, b);
          ajouter(classesBases, &b->Classe());
        } else {
          ajouter(tables, t);
          ajouter(classesTables, static_cast<const TClasse*>(t->GetClasseArticle()));
        }
        return false;
      },
      base);
  if ((contenu & CX_Schema) != 0) {
    platform::TElementXml schema = noeud.AjouterEnfant("schema");
    // The schema describes a class once, through the first table met of that class. Three tables
    // of two classes give two schema entries, while the data section below writes all three.
    for (const TClasse* c : classesTables)
      for (TCustomTable* t : tables)
        if (t->GetClasseArticle() == c) {
          t->SaveToXMLNode(schema, MX_Schema);
          break;
        }
    // Bases follow the same rule, compared by the address of their class descriptor: two bases of
    // one class share a single schema entry.
    for (const TClasse* c : classesBases)
      for (TBase* b : bases)
        if (&b->Classe() == c) {
          b->SaveToXMLNode(schema, MX_Schema);
          break;
        }
  }
  if ((contenu & CX_Donnees) != 0) {
    platform::TElementXml data = noeud.AjouterEnfant("data");
    // Here each collected table and base is written, since instances of the same class hold
    // different articles.
    for (TCustomTable* t : tables) t->SaveToXMLNode(data, MX_Donnees);
    for (TBase* b : bases) b->SaveToXMLNode(data, MX_Donnees);
  }
}

}  // namespace brevanor
