#pragma once
// The SAX reader of the transit bases: the file kind and the record classes declare on it
// which element names exist and what each one is (root, grouping element, container of
// records, record, nested record, field); it then makes one record per record element, sets
// its fields from the element's attributes and child elements, and links nested records to
// the record that encloses them. A file is read twice: a pass that counts the elements and
// attributes for the gauge, then the pass that fills the tables.
//
// One reader per nesting level of records: a container or a nested record opens a sub-reader,
// owned by its parent's list, which handles everything below its element and gives the
// handler back to its parent when that element ends. The deepest live reader is the content
// handler.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/administration/BaseDbXML.h"
#include "exchange/administration/Sax.h"

namespace brevanor {

// One element or attribute met while reading.
class TNoeudXML {
 public:
  explicit TNoeudXML(std::string nom, std::string valeur = {}) : Nom(std::move(nom)), Valeur(std::move(valeur)) {}
  void AjouterAttribut(std::string nom, std::string valeur);
  std::int32_t NombreAttributs() const { return Attributs ? static_cast<std::int32_t>(Attributs->size()) : 0; }
  // Nil outside 0 .. count - 1.
  const TNoeudXML* Attribut(std::int32_t indice) const;

  std::string Nom;
  // The attribute's value, or the element's gathered text at its end.
  std::string Valeur;
  std::unique_ptr<std::vector<TNoeudXML>> Attributs;
};

enum TypeNoeudDbXML : std::uint8_t {
  NDX_Inconnu = 0,
  NDX_Racine = 1,
  NDX_Conteneur = 2,
  NDX_Enregistrement = 3,
  NDX_Groupe = 4,
  NDX_Champ = 5,
  NDX_EnregistrementImbrique = 7,
};

// One declaration: an element name and what it is (the record class of a container or of a
// nested record).
struct TAssociationCleBaseDbXML {
  std::string Nom;
  TypeNoeudDbXML Genre = NDX_Inconnu;
  const TClasseArticleDbXMLMeta* ClasseArticle = nullptr;
};

class TDbXMLReader : public TTraitementSax {
  BV_CLASSE(TDbXMLReader)

 public:
  TDbXMLReader() = default;
  // A sub-reader when a parent is given (the parent's list owns it); with a record class, the
  // class declares its nodes and fields on it.
  explicit TDbXMLReader(TBaseDbXML* base, TDbXMLReader* parent = nullptr,
                        const TClasseArticleDbXMLMeta* classe = nullptr, TTableDbXML* table = nullptr);
  void Construire() override;
  // Frees the live sub-readers, last first, and gives the working copy back.
  void AvantDestruction() override;

  // --- Declarations ---------------------------------------------------------------------
  // A root declaration also names the reader's root.
  void DeclarerNoeud(const std::string& nom, TypeNoeudDbXML genre, const TClasseArticleDbXMLMeta* classe = nullptr);
  void DimensionnerChamps(std::int32_t nombre);
  void NommerChamp(std::int32_t champ, const std::string& nom);
  void ViderDeclarations();

  // --- Look-ups (exact names, case counts) ------------------------------------------------
  const TAssociationCleBaseDbXML* AssociationDeNom(const std::string& nom) const;
  std::int32_t NumeroChamp(const std::string& nom) const;
  // The declaration's kind, else NDX_Champ for a field name, else NDX_Inconnu with a warning.
  TypeNoeudDbXML GenreNoeud(const TNoeudXML& noeud);

  // --- Reading --------------------------------------------------------------------------
  // Nil, or an error status ("%s est corrompu." for a file that cannot be parsed).
  [[nodiscard]] TErreurStatut* LireFichier(const std::string& chemin, const std::string& schema);
  // The number of elements plus attributes of the file.
  std::int32_t CompterNoeuds(const std::string& chemin);

  // --- The content handler ----------------------------------------------------------------
  void startElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie,
                    const std::vector<platform::TAttributSax>& attributs) override;
  void endElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie) override;
  void characters(std::string_view texte) override;

  TBaseDbXML* Base = nullptr;
  TTableDbXML* Table = nullptr;
  std::string NomRacine;
  std::string Texte;
  std::int32_t ProfondeurLecteur = 0;
  TLecteurSax LecteurSax;
  TDbXMLReader* LecteurParent = nullptr;
  std::vector<TPossede<TDbXMLReader>> LecteursFils;
  TArticleDbXML* ArticleCourant = nullptr;
  std::vector<TAssociationCleBaseDbXML> Declarations;
  std::vector<std::string> NomsChamps;

 private:
  void HeriterRacine() { NomRacine = LecteurParent->NomRacine; }
  void TraiterNoeud(const TNoeudXML& noeud, std::uint8_t phase);
  [[nodiscard]] TErreurStatut* OuvrirConteneur(const TNoeudXML& noeud, const TClasseArticleDbXMLMeta* classe);
  [[nodiscard]] TErreurStatut* OuvrirEnregistrementImbrique(const TNoeudXML& noeud,
                                                            const TClasseArticleDbXMLMeta* classe);
  // The table of the class, or the status 68 of a table not open; a new sub-reader on it.
  TDbXMLReader* OuvrirSousLecteur(const TNoeudXML& noeud, const TClasseArticleDbXMLMeta* classe,
                                  TErreurStatut*& statut);
  [[nodiscard]] TErreurStatut* DebuterEnregistrement(const TNoeudXML& noeud);
  [[nodiscard]] TErreurStatut* AffecterChamp(const TNoeudXML& noeud);
  [[nodiscard]] TErreurStatut* TerminerEnregistrement();
  void LibererEnregistrement();
  // Frees a sub-reader of this reader (its one owner).
  void LibererFils(TDbXMLReader* fils);
  void Avertir(const std::string& texte);

  const TClasseArticleDbXMLMeta* classe_ = nullptr;
};

}  // namespace brevanor
