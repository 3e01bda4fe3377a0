#pragma once
// The seven kinds of SCONET "BEE" files, each with its root element and schema, and the
// elements each declares on the root reader: the root, "DONNEES" as a grouping element, the
// PARAMETRES block as a nested record, then its own containers and nested records. The
// program side fills the export date, the school code and the paths from its probe of the
// files.
#include <span>
#include <string>

#include "exchange/sconet/ArticlesSconet.h"

namespace brevanor {

// What a file kind declares.
struct TDeclarationFichierSconet {
  const char* Racine;
  const char* Schema;
  bool MemeEtablissement;  // the file must be of the same school as the other files
  bool AvecAdresses;       // the file is kept only when it holds addresses
  std::span<const TNoeudSconet> Noeuds;
};

class TFichierXMLSconet : public TFichierXML {
  BV_CLASSE(TFichierXMLSconet)

 public:
  TFichierXMLSconet() = default;
  explicit TFichierXMLSconet(const TDeclarationFichierSconet& declaration);
  void DeclarerNoeuds(TDbXMLReader& lecteur) override;
  // The folder of CheminAffiche.
  std::string Dossier() const override;

  bool MemeEtablissement = false;
  bool AvecAdresses = false;
  double DateExport = 0;
  std::string UAJ;
  // The path of the file as the user chose it (Chemin may point into a temporary folder).
  std::string CheminAffiche;

 private:
  const TDeclarationFichierSconet* Declaration = nullptr;
};

#define BV_FICHIER_SCONET(T)            \
  class T : public TFichierXMLSconet {  \
    BV_CLASSE(T)                        \
                                        \
   public:                              \
    T();                                \
  };

BV_FICHIER_SCONET(TFichierXMLSconetGeographie)
BV_FICHIER_SCONET(TFichierXMLSconetCommun)
BV_FICHIER_SCONET(TFichierXMLSconetNomenclature)
BV_FICHIER_SCONET(TFichierXMLSconetEleve)
BV_FICHIER_SCONET(TFichierXMLSconetResponsable)
BV_FICHIER_SCONET(TFichierXMLSconetEtablissement)
BV_FICHIER_SCONET(TFichierXMLSconetStructures)
#undef BV_FICHIER_SCONET

// The file kinds in the order they are read, so that every code finds the record it names:
// geography, establishments, common data, nomenclatures, structures, students, guardians.
std::span<const TClasse::Acces> FichiersSconet();
// The 41 record kinds, in the order of their transfer.
std::span<const TAccesClasseDbXML> GenresSconet();

}  // namespace brevanor
