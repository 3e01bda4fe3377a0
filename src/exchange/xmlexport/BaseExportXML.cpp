/*
 * Provides what the XML export bases share: creating and finding export tables, attaching the
 * fillers that feed them, and checking the parameters of a SCONET file. Construire declares the
 * tables, which must exist before a filler can be attached. Invalid parameters raise an exception
 * and leave the stored value unchanged.
 */
#include "exchange/xmlexport/BaseExportXML.h"

#include "core/objects/Format.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TBaseExportXML, TBase, IExportableXML)
BV_DEFINIR_CLASSE(TBaseExportSCONET, TBaseExportXML)

namespace {
constexpr const char* MsgErreurFormat = "Erreur de format";
}

TTable* TBaseExportXML::CreerTable(const TClasseArticleMeta& classeArticle) {
  return Creer<TTableExportXML>(classeArticle, this);
}

TTableExportXML* TBaseExportXML::DeclarerTable(const TClasseArticleMeta& classeArticle, std::string nomListe,
                                               std::string nomArticle, std::int32_t indexOrdre) {
  // The cast result is used unchecked, so CreerTable must keep returning a TTableExportXML.
  auto* table = dynamic_cast<TTableExportXML*>(CreerTable(classeArticle));
  table->NomListe = std::move(nomListe);
  table->NomArticle = std::move(nomArticle);
  table->IndexOrdre = indexOrdre;
  return table;
}

TTableExportXML* TBaseExportXML::TableExport(const TClasseArticleMeta& classeArticle) {
  // TablesDeClasse may offer other classes too, so only a table of exactly this class is accepted.
  for (TCustomTable* t : TablesDeClasse(classeArticle))
    if (t->GetClasseArticle() == &classeArticle) return dynamic_cast<TTableExportXML*>(t);
  return nullptr;
}

void TBaseExportXML::AttacherRemplisseur(TRemplisseurArticleExportXML* remplisseur,
                                         const TClasseArticleMeta& classeArticle) {
  // Takes ownership at once: with no matching table, the filler is destroyed on return instead of
  // leaking.
  TPossede<TRemplisseurArticleExportXML> possede(remplisseur);
  if (TTableExportXML* table = TableExport(classeArticle); table != nullptr) table->SetRemplisseur(possede.release());
}

void TBaseExportXML::Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) {
  RefuserLectureExportXML(mode);
  TBase::Lire(formatter, mode);
}

TypeRNE VerifierRNE(const std::string& texte) {
  // Seven digits then one letter: "0123456a" passes with its case kept, "012345AB" stops at the
  // seventh character. The size test comes first so that texte[7] is in range.
  bool bon = texte.size() == 8;
  for (std::size_t i = 0; bon && i < 7; ++i) bon = texte[i] >= '0' && texte[i] <= '9';
  if (bon) {
    const char c = texte[7];
    bon = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  }
  if (!bon) throw ExceptionTypeRNE(Formater("Erreur de format TypeRNE : %s", {texte}));
  return texte;
}

TBaseExportSCONET::TBaseExportSCONET(std::string nomClasse, std::string logiciel, THorloge horloge)
    : TBaseExportXML(std::move(nomClasse)), Logiciel(std::move(logiciel)) {
  const platform::TDateHeure maintenant = horloge();
  DateImport.Annee = maintenant.Annee;
  DateImport.Mois = maintenant.Mois;
  DateImport.Jour = maintenant.Jour;
}

void TBaseExportSCONET::Construire() {
  TBaseExportXML::Construire();
  // Called here and not in the constructor, where a virtual call would not reach the derived
  // class's DeclarerTables.
  DeclarerTables();
}

void TBaseExportSCONET::SetUAJ(const std::string& texte) {
  try {
    UAJ = VerifierRNE(texte);
  } catch (const std::exception&) {
    throw TExceptionParametresBaseExportSCONET(MsgErreurFormat, std::string(NomClasse()), "UAJ", 0, ChampParametreUAJ);
  }
}

void TBaseExportSCONET::SetAnneeScolaire(std::int32_t annee) {
  // Checked before narrowing to 16 bits, where 70000 would silently become 4464.
  if (annee < 1 || annee > 9999)
    throw TExceptionParametresBaseExportSCONET(MsgErreurFormat, std::string(NomClasse()), "AnneeScolaire", 0,
                                               ChampParametreAnneeScolaire);
  AnneeScolaire = static_cast<std::uint16_t>(annee);
}

}  // namespace brevanor
