// The 21 declarations of the reference-list editor's kinds, with the few procedures they name
// over the kinds' own modules.
#include "ui/lists/models/GenresListeEdition.h"

#include <algorithm>
#include <cstring>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/administration/Villes.h"
#include "model/courses/Mef.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/establishment/GenresEtablissement.h"
#include "model/establishment/Statuts.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Pays.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/Grades.h"
#include "platform/Texte.h"
#include "ui/lists/models/ProceduresFonctionsPays.h"

namespace brevanor {

namespace {

// ---- Texts that are the kinds' own (shown as they are)
constexpr TChaineDeRessource RS_TitreStatutEleve{"FicLstEdition_RS_TitreStatutEleve", "Statut de l'élève"};
// The first string of a title resource also serves as an identifier: GenreListeEditionDeTitre
// compares its argument with it. Renaming it breaks the lookup of the kind by title, while
// changing the second string only changes the text.
constexpr TChaineDeRessource RS_TitreProvenance{"FicLstEdition_RS_TitreProvenance", "Provenance de l'élève"};
constexpr TChaineDeRessource RS_TitreProfession{"FicLstEdition_RS_TitreProfession", "Profession du responsable"};
constexpr TChaineDeRessource RS_TitreSituation{"FicLstEdition_RS_TitreSituation", "Situation du responsable"};
constexpr TChaineDeRessource RS_TitreMotifSortie{"FicLstEdition_RS_TitreMotifSortie", "Motif de sortie de l'élève"};
constexpr TChaineDeRessource RS_TitreEtiquette{"FicLstEdition_RS_TitreEtiquette", "Etiquette du cours"};
constexpr TChaineDeRessource RS_TitreLienParente{"FicLstEdition_RS_TitreLienParente", "Lien Parenté"};
constexpr TChaineDeRessource RS_Nom{"FicLstEdition_RS_Nom", "Nom"};
constexpr TChaineDeRessource RS_Dpt{"FicLstEdition_RS_Dpt", "Dpt"};
// Shared by the towns, the course labels and the kinds whose columns start with a GEP code, so a
// new wording here changes the column title in all of those lists.
constexpr TChaineDeRessource RS_Code{"FicLstEdition_RS_Code", "Code"};
constexpr TChaineDeRessource RS_Statut{"FicLstEdition_RS_Statut", "Statut"};
constexpr TChaineDeRessource RS_Provenance{"FicLstEdition_RS_Provenance", "Provenance"};
constexpr TChaineDeRessource RS_Profession{"FicLstEdition_RS_Profession", "Profession"};
constexpr TChaineDeRessource RS_Situation{"FicLstEdition_RS_Situation", "Situation"};
constexpr TChaineDeRessource RS_MotifSortie{"FicLstEdition_RS_MotifSortie", "Motif de sortie"};
// Titles the label column of both the course labels and the kinships.
constexpr TChaineDeRessource RS_Libelle{"FicLstEdition_RS_Libelle", "Libelle"};
constexpr TChaineDeRessource RS_StatutUtilise{"FicLstEdition_RS_StatutUtilise", " Ce statut élève est affecté à des élèves"};
constexpr TChaineDeRessource RS_StatutQuestion{"FicLstEdition_RS_StatutQuestion",
                                               "Confirmez-vous la suppression de ce statut d'élève ?"};
constexpr TChaineDeRessource RS_ProfessionUtilisee{"FicLstEdition_RS_ProfessionUtilisee",
                                                   "Cette profession est affectée à des responsables"};
constexpr TChaineDeRessource RS_ProfessionQuestion{"FicLstEdition_RS_ProfessionQuestion",
                                                   "Confirmez-vous la suppression de cette profession ?"};
constexpr TChaineDeRessource RS_SituationUtilisee{"FicLstEdition_RS_SituationUtilisee",
                                                  "Cette situation est affectée à des responsables"};
constexpr TChaineDeRessource RS_SituationQuestion{"FicLstEdition_RS_SituationQuestion",
                                                  "Confirmez-vous la suppression de cette situation ?"};
constexpr TChaineDeRessource RS_MotifUtilise{"FicLstEdition_RS_MotifUtilise", "Ce motif de sortie est affecté à des élèves"};
constexpr TChaineDeRessource RS_MotifQuestion{"FicLstEdition_RS_MotifQuestion",
                                              "Confirmez-vous la suppression de ce motif de sortie ?"};
constexpr TChaineDeRessource RS_EtiquetteUtilisee{"FicLstEdition_RS_EtiquetteUtilisee",
                                                  "Cette étiquette est affectée à des cours"};
constexpr TChaineDeRessource RS_EtiquetteQuestion{"FicLstEdition_RS_EtiquetteQuestion",
                                                  "Confirmez-vous la suppression de cette étiquette ?"};
constexpr TChaineDeRessource RS_LienUtilise{"FicLstEdition_RS_LienUtilise",
                                            "Ce lien de parenté est affecté à des responsables d'élèves"};
constexpr TChaineDeRessource RS_LienQuestion{"FicLstEdition_RS_LienQuestion",
                                             "Confirmez-vous la suppression de ce lien de parenté ?"};
// Used twice for the course labels, once when the creation is refused and once when a changed
// label is refused. That is why the sentence names both causes, the duplicate and the default
// label.
constexpr TChaineDeRessource RS_EtiquetteRefusLibelle{"FicLstEdition_RS_EtiquetteRefusLibelle",
                                                      "Etiquette déjà existante ou étiquette par défaut"};
constexpr TChaineDeRessource RS_EtiquetteRefusCode{"FicLstEdition_RS_EtiquetteRefusCode", "Etiquette par défaut"};

// Only the pointer to the key is stored, so the tables below can be constexpr. The translation is
// looked up in TexteListeEdition each time a text is asked for. An empty {} leaves both pointers
// null and gives an empty text.
constexpr TTexteListeEdition K(const char* cle) { return {cle, nullptr}; }
// Keeps the address of the resource, not a copy. The argument must therefore be a constant with
// static storage, such as those above; a temporary would not be accepted in the constexpr tables.
constexpr TTexteListeEdition R(const TChaineDeRessource& r) { return {nullptr, &r}; }
// The general "deletion impossible" key, used by leRefusDefaut for the kinds that have no refusal
// text of their own for a default article.
constexpr const char* leSI = "FicLstSelectionSuppressionImpossible";

// ---- Reading a kind's table

// The work on article N made current; the table's position is not kept (the editor keeps it).
template <class F>
bool leSurArticle(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n, TResultatParCode** resultat, F&& f) {
  // Cleared before any early return, so a caller that looks at the result after false does not
  // read one left by an earlier call. When the table is missing, false comes back with this null
  // result.
  if (resultat != nullptr) *resultat = nullptr;
  // Goes through TableListeEdition, so a table without a cursor counts as missing and AllerA is
  // not called on it.
  TNetGenre* t = TableListeEdition(g, base);
  if (t == nullptr) return false;
  // Article 0 stands for no article and is stopped before the move. In both failures a result is
  // built from the table's module, code 3 and the number n, and false is returned whatever Succes
  // answers.
  if (n == 0 || !t->AllerA(n)) {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(t->Genre().Module, 3, n), resultat);
    return false;
  }
  // The work runs with n as the current record and receives the table's kind. Its answer becomes
  // the answer of the whole call; its own result goes through the same pointer, which the callers
  // capture in their lambda.
  return f(t->Genre());
}

// ---- The labelled lists (one label, or three labels of which two are shown)

bool leCreerLibelle(const TGenreListeEdition& g, TNetBase* base, const TTamponListeEdition& tp, TResultatParCode** r) {
  // One creation procedure serves both forms of labelled list, because the kind says which cell
  // holds the label. For the regimes the trigger is 0 and Cellules[0] is read; for the professions
  // it is 1, so Cellules[1] is read and the GEP code in cell 0 is not passed on.
  TNetGenre* t = TableListeEdition(g, base);
  // The index is used without a bounds check, so the trigger declared by a kind has to be a valid
  // cell of the buffer.
  const auto& texte = tp.Cellules[static_cast<std::size_t>(g.Creation.Declencheur)];
  return t != nullptr && TListeLibellee::Creer(t->Genre(), base, texte, r);
}
bool leModifierLibelle(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n, std::string_view texte,
                       TResultatParCode** r) {
  // TListeLibellee::ModifierLibelle receives no article number and works on the current record,
  // hence the move made first by leSurArticle. The captures by reference hold because the lambda
  // is run before leSurArticle returns.
  return leSurArticle(g, base, n, r, [&](const TGenreTable& k) { return TListeLibellee::ModifierLibelle(k, base, texte, r); });
}
// The long label of a three-label kind: an empty label changes nothing.
bool leModifierLibelleLong(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n, std::string_view texte,
                           TResultatParCode** r) {
  // Tested before leSurArticle, so an emptied cell moves no record and writes nothing. It is
  // answered with true and a null result, which the caller takes as an accepted edit rather than a
  // refusal.
  if (texte.empty()) {
    if (r != nullptr) *r = nullptr;
    return true;
  }
  // From here the long label follows the same path as a single label. The distinction between the
  // two forms of list is left to TListeLibellee, which gets the table's kind.
  return leModifierLibelle(g, base, n, texte, r);
}
// Unlike the long label, an empty code is not filtered here: it reaches ModifierCodeGEP like any
// other text.
bool leModifierCodeGEP(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n, std::string_view texte,
                       TResultatParCode** r) {
  return leSurArticle(g, base, n, r, [&](const TGenreTable& k) { return TListeLibellee::ModifierCodeGEP(k, base, texte, r); });
}
bool leSupprimerLibelle(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n, TResultatParCode** r) {
  // Shared by the labelled kinds, from the assignment modes to the kinships. The table named by
  // the kind decides where the deletion happens, so this procedure needs no variant for each list.
  return leSurArticle(g, base, n, r, [&](const TGenreTable& k) { return TListeLibellee::Supprimer(k, base, false, r); });
}

// ---- The uses that the kinds do not declare as rows

// Grades: 1 default, 2 a teacher's information.
std::uint32_t leUtilisationsGrade(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n, std::uint32_t bits) {
  // A missing table or an unknown article counts as no use, so 0 comes back and no refusal is
  // raised from it. The existence test also explains why the answer of the move below can be
  // ignored.
  TNetGenre* t = TableListeEdition(g, base);
  if (t == nullptr || !t->Existe(n)) return 0;
  // Built before the move and alive until the return, the guard spans both the move to n and the
  // reading of the current grade. Asking about the uses of a row must not change the record the
  // editor has selected.
  const TPositionGardee garde(t);
  (void)t->AllerA(n);
  // EtatGradeCourant takes no article number: it answers for the record made current just above,
  // which fixes the order of these steps.
  return EtatGradeCourant(base, bits);
}
// Kinships: 1 default, 2 named by guardians of students (or of GEP students).
std::uint32_t leUtilisationsLien(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n, std::uint32_t bits) {
  // Only bit 1 is asked of the general count. Bit 2 is worked out below over two tables, so
  // passing it here as well would mix two definitions of the same use.
  std::uint32_t r = UtilisationsGenre(TableListeEdition(g, base), n, bits & 1u);
  // Article 0 is not searched for. A table that is missing adds nothing, and one mention in either
  // table is enough: with bits 3, a default kinship named only in RESPONSABLESELEVEGEP gives 1 | 2
  // = 3.
  if ((bits & 2u) != 0 && n != 0)
    for (const char* genre : {"RESPONSABLESELEVE", "RESPONSABLESELEVEGEP"})
      if (TNetGenre* t = TableDuGenre(base, genre); t != nullptr && !ArticlesNommant(t, "LIENPARENTE", n).empty())
        r |= 2u;
  // A mask of 1 skips the search of the guardians altogether, so a caller that only wants to know
  // about the default pays nothing for it.
  return r;
}
// MEF: 2 a class, 4 a student, 8 made outside the program (from the administration base).
std::uint32_t leUtilisationsMEF(const TGenreListeEdition&, TNetBase* base, std::uint32_t n, std::uint32_t bits) {
  // The record is read into a local copy that serves both as the proof that the article exists and
  // as the source of CreationManuelle. When it cannot be read, no use is reported, whatever the
  // bits asked.
  TypeMEF m;
  if (!TMEF::LireArticle(base, n, m)) return 0;
  std::uint32_t r = 0;
  // A base without MEF services reports no class, so the refusal tied to bit 2 cannot be raised
  // there.
  if ((bits & 2u) != 0)
    if (IServicesMEF* s = ServicesMEFDe(base); s != nullptr && s->MEFAvecClasse(n)) r |= 2u;
  // Looks for student records whose MEF field names this article. It is done only when bit 4 is
  // asked, which spares the search when only the refusal bit is wanted.
  if ((bits & 4u) != 0)
    if (TNetGenre* t = TableDuGenre(base, "ELEVE"); t != nullptr && !ArticlesNommant(t, "MEF", n).empty()) r |= 4u;
  // leCreerMEF writes 1 in CreationManuelle, so a MEF entered through this editor does not raise
  // this bit. Example with bits 14: no class, one student and CreationManuelle at 0 give 4 | 8 =
  // 12, two warnings and no refusal.
  if ((bits & 8u) != 0 && m.CreationManuelle == 0) r |= 8u;
  return r;
}
std::uint32_t leUtilisationsEtiquette(const TGenreListeEdition&, TNetBase* base, std::uint32_t n, std::uint32_t bits) {
  return EtiquetteCoursProtegee(base, n, bits);
}
bool leStatutParDefaut(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n) {
  // Starts at 0, and the read must succeed as well, so an article or a table that cannot be read
  // counts as not default.
  std::uint32_t defaut = 0;
  return LireNombreChampGenre(TableListeEdition(g, base), n, "Defaut", defaut) && defaut != 0;
}
// The article whose first column is empty (the empty article of the kinds that list it not).
bool lePremiereColonneVide(const TGenreListeEdition& g, TNetBase* base, std::uint32_t n) {
  // Works on whichever column is declared first: the label for the establishment kinds and the
  // regimes, the code for the exit regimes. Putting another column first in one of those lists
  // changes which article is left out of it.
  return TexteColonneListeEdition(g, g.Colonnes.front(), base, n).empty();
}

// "Do you want to delete" this MEF / these MEFs.
std::string leQuestionMEF(TNetBase*, std::uint32_t, std::size_t nombre) {
  // The wording depends on the number alone, so the base and the article are left unnamed. One
  // article gives the singular; 3 give the plural.
  return TraduireOuCle("FicListeMEFQuestionSupprimer") + " " +
         TraduireOuCle(nombre == 1 ? "FicListeMEFCeMEF" : "FicListeMEFCesMEF");
}
// A MEF with a class stays: "the MEF <label> is given to a class", "it was not deleted"; the
// first words say whether it was the only MEF selected.
std::string leTexteMEFAffecte(TNetBase* base, std::uint32_t n, const TContexteSuppressionListe& c) {
  // The text is built at run time because it holds the MEF's label, which a fixed key cannot. The
  // same count rule as in leQuestionMEF applies: with Nombre at 3 the sentence opens with the
  // wording for several.
  return TraduireOuCle(c.Nombre == 1 ? "FicListeMEFImpossibleClasse" : "FicListeMEFImpossibleClassePlusieurs") + " " +
         TMEF::GetLibelleLong(base, n) + " " + TraduireOuCle("FicListeMEFEstAffecte") + "\r\n" +
         TraduireOuCle("FicListeMEFNonSupprime");
}

// "Attention : the MEF's label was created from the base <the administration base's name>."
std::string leTexteMEFGEP(TNetBase* base, std::uint32_t n, const TContexteSuppressionListe& c) {
  // The name of the base is an argument of the translated sentence, so its place in the sentence
  // belongs to the translation and not to this code. Only this part is formatted; the label is
  // joined in front of it.
  std::string cree;
  TraduireFormat("FicListeMEFCreeDepuisGEP", {TArgFormat(c.NomBaseAdministrative)}, cree);
  return TraduireOuCle("FicListeMEFAttention") + " " + TMEF::GetLibelleLong(base, n) + " " + cree;
}

// ---- The procedures the columns and creations name

// Grades
bool leCreerGrade(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  // The list has one column, so the buffer's cell 0 is the whole entry.
  return CreerGrade(b, tp.Cellules[0], r);
}
bool leModifierGrade(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  // Takes the article number itself, so the current record need not be set first. The procedures
  // below go through leSurArticle only when the function they call works on the current record.
  return ModifierLibelleGrade(b, n, x, r);
}
bool leSupprimerGrade(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  return SupprimerGrade(b, n, false, r);
}
// Staff functions
bool leCreerFonction(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  return CreerFonctionProf(b, tp.Cellules[0], r);
}
bool leModifierFonction(const TGenreListeEdition& g, TNetBase* b, std::uint32_t n, std::string_view x,
                        TResultatParCode** r) {
  // ModifierLibelleFonctionProf has no number parameter, unlike SupprimerFonctionProf below. The
  // record must be made current here, and calling it directly would change whatever function was
  // current before.
  return leSurArticle(g, b, n, r, [&](const TGenreTable&) { return ModifierLibelleFonctionProf(b, x, r); });
}
bool leSupprimerFonction(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  return SupprimerFonctionProf(b, n, r);
}
// Establishment kinds
bool leCreerTypeEtab(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  return CreerGenreEtablissement(b, tp.Cellules[0], r);
}
bool leModifierTypeEtab(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierLibelleGenreEtablissement(b, n, x, r);
}
bool leSupprimerTypeEtab(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  return SupprimerGenreEtablissement(b, n, false, r);
}
// Towns: the name and the department create the town, the INSEE code follows on it.
bool leCreerVille(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  // The cells follow leColVilles: 0 the name, 1 the department, 2 the INSEE code. When the
  // creation fails the function stops, otherwise the code would be written on whichever town was
  // current.
  if (!CreerVille(b, tp.Cellules[0], tp.Cellules[1], r)) return false;
  // This call has no article number, so it relies on CreerVille leaving the new town current;
  // nothing may move the table between the two. An empty code ends the creation without a second
  // write.
  return tp.Cellules[2].empty() || ModifierCodeCommuneInseeVille(b, tp.Cellules[2], r);
}
bool leModifierNomVille(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierLibelleVilleNumero(b, n, x, r);
}
bool leModifierDptVille(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierCodeDepartementVilleNumero(b, n, x, r);
}
bool leModifierInseeVille(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x,
                          TResultatParCode** r) {
  return ModifierCodeCommuneInseeVilleNumero(b, n, x, r);
}
bool leSupprimerVille(const TGenreListeEdition& g, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  // The town to delete is designated only by the table's position, so leSurArticle must have
  // reached n; if it did not, the lambda is not run and nothing is deleted.
  return leSurArticle(g, b, n, r, [&](const TGenreTable&) { return SupprimerVilleCourant(b, r); });
}
// The stored department code is turned into its displayed form. The column therefore names this
// reader instead of a field, and TexteColonneListeEdition prefers a reader.
std::string leDptVille(TNetBase* b, std::uint32_t n) { return CodeDepartementAffiche(TVille::GetCodeDepartement(b, n)); }
// Countries
bool leCreerNationalite(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  // The order of the arguments is not that of the columns: CreerPays wants the name, the
  // nationality, then the code. Cells "FR", "France", "Française" become "France", "Française",
  // "FR". Moving a column in leColNationalites means changing these indices too.
  return CreerPays(b, tp.Cellules[1], tp.Cellules[2], tp.Cellules[0], r);
}
bool leCreerPays(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  // This list has a single column, so the name entered also fills the nationality and the code is
  // left empty. "France" gives the name "France", the nationality "France" and no code; both can
  // be changed from the nationalities list, which works on the same table.
  return CreerPays(b, tp.Cellules[0], tp.Cellules[0], {}, r);
}
bool leModifierCodePays(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierCodePaysNumero(b, n, x, r);
}
bool leModifierNomPays(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierNomPaysNumero(b, n, x, r);
}
bool leModifierNationalite(const TGenreListeEdition& g, TNetBase* b, std::uint32_t n, std::string_view x,
                           TResultatParCode** r) {
  // The nationality is the one country field whose function works on the current record, while the
  // code and the name above are changed by number.
  return leSurArticle(g, b, n, r, [&](const TGenreTable&) { return ModifierNationalitePays(b, x, r); });
}
bool leSupprimerPays(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  return SupprimerPaysNumero(b, n, r);
}
// MEF: the label and code 1 make the record, with the base's class head count, marked as
// entered in the program.
bool leCreerMEF(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  // Starts from a default record and fills what the creation row gives. The second code is not
  // among it: its column is not entered on that row and is given later by editing the new line.
  TypeMEF m;
  // The sizes 40 and 6 here and below are the maximum lengths declared for these two cells in
  // leColFormations. Raising a length there without changing it here would leave the end of a
  // longer entry unsaved.
  EcrireTexteCourt(&m.LibelleLong, 40, tp.Cellules[0]);
  EcrireTexteCourt(&m.Code, 6, tp.Cellules[1]);
  IServicesMEF* s = ServicesMEFDe(b);
  // The base's own head count is used when its MEF services are there, else the constant, so the
  // new record gets a value in both cases.
  m.EffectifParClasse = s != nullptr ? s->EffectifParClasse() : EffectifParClasseParDefaut;
  // leUtilisationsMEF reads this mark. With 0 instead, deleting a MEF made here would bring the
  // warning that it came from the administration base.
  m.CreationManuelle = 1;
  return CreerMEFSurModele(b, m, r);
}
bool leModifierLibelleMEF(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x,
                          TResultatParCode** r) {
  return ModifierLibelleLongMEFN(b, n, x, r);
}
bool leModifierCodeMEF(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierCodeMEFN(b, n, x, r);
}
bool leModifierCode2MEF(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierCode2MEFN(b, n, x, r);
}
bool leSupprimerMEF(const TGenreListeEdition& g, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  // SupprimerMEF works on the current record, so n has to be reached before it is called; an
  // unknown article ends in the code 3 result of leSurArticle.
  return leSurArticle(g, b, n, r, [&](const TGenreTable&) { return SupprimerMEF(b, r); });
}
// Teacher statuses: created definitive and not default.
bool leCreerStatut(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  return CreerStatut(b, tp.Cellules[0], StatutDefinitif, false, r);
}
bool leModifierStatut(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierLibelleStatut(b, n, x, r);
}
bool leSupprimerStatut(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  return SupprimerStatut(b, n, false, r);
}
std::string leEtatStatut(TNetBase* b, std::uint32_t n) {
  // Any other value, including the 0xFF that EtatStatutListeEdition gives when the state cannot be
  // read, shows an empty cell.
  switch (EtatStatutListeEdition(b, n)) {
    case StatutDefinitif: return TraduireOuCle("WinAffProfesseurStatutTRMDDefinitif");
    case StatutProvisoire: return TraduireOuCle("WinAffProfesseurStatutTRMDProvisoire");
    default: return {};
  }
}
// Career establishments
bool leCreerEtabVS(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  return CreerEtablissementVS(b, tp.Cellules[0], r);
}
bool leModifierEtabVS(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x, TResultatParCode** r) {
  return ModifierNomEtablissementVS(b, n, x, r);
}
bool leSupprimerEtabVS(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  return SupprimerEtablissementVS(b, n, false, r);
}
// Exit regimes
bool leCreerRegimeSortie(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  // The creation is triggered by cell 1, the description, because both texts are passed in one
  // call: creating at cell 0 would make a regime with the description still missing.
  return TRegimeSortie::Creer(b, tp.Cellules[0], tp.Cellules[1], r);
}
bool leModifierCodeRS(const TGenreListeEdition& g, TNetBase* b, std::uint32_t n, std::string_view x,
                      TResultatParCode** r) {
  // The code and the description below are both written on the current record, so each change
  // starts by moving to n, even when the same row has just been edited.
  return leSurArticle(g, b, n, r, [&](const TGenreTable&) { return TRegimeSortie::ModifierCode(b, x, r); });
}
bool leModifierDescriptionRS(const TGenreListeEdition& g, TNetBase* b, std::uint32_t n, std::string_view x,
                             TResultatParCode** r) {
  return leSurArticle(g, b, n, r, [&](const TGenreTable&) { return TRegimeSortie::ModifierDescription(b, x, r); });
}
bool leSupprimerRS(const TGenreListeEdition& g, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  // The deletion too is aimed by the table's position alone. The default regime is refused through
  // leRefusDefaut, which belongs to the kind's declaration and not to this procedure.
  return leSurArticle(g, b, n, r, [&](const TGenreTable&) { return TRegimeSortie::Supprimer(b, false, r); });
}
// Course labels
bool leCreerEtiquette(const TGenreListeEdition&, TNetBase* b, const TTamponListeEdition& tp, TResultatParCode** r) {
  return CreerEtiquetteCours(b, tp.Cellules[0], r);
}
bool leModifierLibelleEtiquette(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x,
                                TResultatParCode** r) {
  return ModifierLibelleEtiquetteCours(b, n, x, r);
}
bool leModifierCodeEtiquette(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, std::string_view x,
                             TResultatParCode** r) {
  return ModifierCodeEtiquetteCours(b, n, x, r);
}
bool leSupprimerEtiquette(const TGenreListeEdition&, TNetBase* b, std::uint32_t n, TResultatParCode** r) {
  return SupprimerEtiquetteCours(b, n, false, r);
}

// ---- Columns

using C = TColonneListeEdition;
using RA = TRaisonListeEdition;

// These kinds differ only by the text shown when a change is refused. A negative width is a number
// of characters, scaled by the width class in LargeurColonneListeEdition: -25 gives 200 in class
// 1, where a character counts 8, and 250 in class 7, where it counts 10.
#define BV_LE_UN_LIBELLE(nom, refus)                                                                         \
  constexpr C nom[] = {{"0", {}, -25, 25, true, "Libelle", nullptr, &leModifierLibelle, K(refus)}};
BV_LE_UN_LIBELLE(leColAffectation, "FicLstSelectionModificationImpossibleMAff")
BV_LE_UN_LIBELLE(leColService, "FicLstSelectionModificationImpossibleMService")
BV_LE_UN_LIBELLE(leColNature, "FicLstSelectionModificationImpossibleNature")
#undef BV_LE_UN_LIBELLE
constexpr C leColGrades[] = {{"0", {}, -25, 25, true, "Libelle", nullptr, &leModifierGrade,
                              K("FicLstEditionModificationImpossibleGrade")}};
constexpr C leColFonctions[] = {{"0", {}, -25, 25, true, "Libelle", nullptr, &leModifierFonction,
                                 K("FicLstSelectionModificationImpossibleFonction")}};
// The width is positive and so stays at 171 in every width class, although the text is limited to
// 25 characters as in the lists above.
constexpr C leColTypesEtab[] = {{"0", {}, 171, 25, true, "Libelle", nullptr, &leModifierTypeEtab,
                                 K("FicLstSelectionModificationImpossibleTypeEtab")}};
// The positions of these columns are the cell indices read by leCreerVille, and the creation is
// triggered by the last one, index 2. The department alone has no field name, since its text comes
// from leDptVille.
constexpr C leColVilles[] = {
    {"ColLibelleVille", R(RS_Nom), 300, 30, true, "Libelle", nullptr, &leModifierNomVille},
    {"ColCodeDepartement", R(RS_Dpt), 55, 3, false, nullptr, &leDptVille, &leModifierDptVille},
    {"ColCodeCommuneInsee", R(RS_Code), 70, 5, false, "CodeCommuneInsee", nullptr, &leModifierInseeVille},
};
// The order gives the cells read by leCreerNationalite: 0 the code, 1 the name, 2 the nationality.
// The names are shown again under "already in the list" when a change of either label is refused;
// the code column has no text of its own.
constexpr C leColNationalites[] = {
    {"0", K("WinConstCode"), 40, 3, true, "Code", nullptr, &leModifierCodePays},
    {"1", K("WinAffInfosEleveIdentPays"), 200, 30, true, "Nom", nullptr, &leModifierNomPays, K("WinConstNomDejaDansListe")},
    {"2", K("WinAffInfosEleveIdentNationalite"), 200, 30, true, "Nationalite", nullptr, &leModifierNationalite,
     K("WinConstNomDejaDansListe")},
};
// The identifier "1" is the one this column has in the nationalities list, but its position here
// is 0, which is the index leCreerPays reads. The identifier and the index must not be taken for
// one another.
constexpr C leColPays[] = {
    {"1", K("WinAffInfosEleveIdentPays"), 200, 30, true, "Nom", nullptr, &leModifierNomPays, K("WinConstNomDejaDansListe")},
};
// The final false keeps Code2 off the creation row. That agrees with the creation trigger at cell
// 1 and with leCreerMEF, which reads cells 0 and 1 only.
constexpr C leColFormations[] = {
    {"0", K("WinConstLibelle"), 300, 40, true, "LibelleLong", nullptr, &leModifierLibelleMEF},
    {"1", K("WinAffInfosEleveIdentCode1"), 60, 6, true, "Code", nullptr, &leModifierCodeMEF},
    {"2", K("WinAffInfosEleveIdentCode2"), 60, 5, true, "Code2", nullptr, &leModifierCode2MEF, {}, false},
};
// The label is the only cell entered for a new status: the state has no field and no change
// procedure, and leCreerStatut sets it to definitive.
constexpr C leColStatuts[] = {
    {"0", K("FicLstEditionStatutLibelle"), -25, 25, true, "Libelle", nullptr, &leModifierStatut,
     K("FicLstSelectionModificationImpossibleStatut")},
    // Clicked, not edited: the state changes at once.
    {"1", K("FicLstEditionStatutTRMD"), 50, 0, false, nullptr, &leEtatStatut, nullptr, {}, false,
     K("FicLstEditionStatutProfesseurTRMDHint")},
};
// A name may hold 100 characters in a column of fixed width 400, so the allowed length is not tied
// to what the column can show.
constexpr C leColEtabVS[] = {{"0", {}, 400, 100, true, "Nom", nullptr, &leModifierEtabVS,
                              K("FicLstSelectionModificationImpossibleEtablissementVS")}};
// Uses the long label procedure, so emptying the cell of a regime is accepted and changes nothing.
// The width of -40 gives 320 in class 1 and 400 in class 7.
constexpr C leColRegimes[] = {{"0", {}, -40, 40, true, "LibelleLong", nullptr, &leModifierLibelleLong}};
// Both cells are entered for a new exit regime, in the order that leCreerRegimeSortie passes on: 0
// the code, 1 the description. The code is also the column tested to leave the empty article out
// of the list.
constexpr C leColRegimesSortie[] = {
    {"0", K("WinAffInfosEleveIdentRegimeSortieCode"), 40, 3, true, "Code", nullptr, &leModifierCodeRS},
    {"1", K("WinAffInfosEleveIdentRegimeSortieDescription"), 250, 255, false, "Description", nullptr,
     &leModifierDescriptionRS},
};
// Kinds 16 to 22 (but 21): the GEP code, not entered on the creation row, then the long label.
#define BV_LE_CODE_LIBELLE(nom, largeurCode, maxCode, titre)                                                  \
  constexpr C nom[] = {                                                                                      \
      {"0", R(RS_Code), largeurCode, maxCode, true, "CodeGEP", nullptr, &leModifierCodeGEP, {}, false},      \
      {"1", R(titre), 250, 40, false, "LibelleLong", nullptr, &leModifierLibelleLong,                        \
       K("FicLstSelectionModificationImpossibleStatut")},                                                    \
  };
// The two numbers are the width of the code column and the longest code accepted. They vary
// separately: the provenances take one character in a width of 40, the kinships one character in a
// width of 50.
BV_LE_CODE_LIBELLE(leColStatutsEleve, 40, 2, RS_Statut)
BV_LE_CODE_LIBELLE(leColProvenances, 40, 1, RS_Provenance)
BV_LE_CODE_LIBELLE(leColProfessions, 50, 2, RS_Profession)
BV_LE_CODE_LIBELLE(leColSituations, 50, 2, RS_Situation)
BV_LE_CODE_LIBELLE(leColMotifs, 40, 2, RS_MotifSortie)
BV_LE_CODE_LIBELLE(leColLiens, 50, 1, RS_Libelle)
#undef BV_LE_CODE_LIBELLE
constexpr C leColEtiquettes[] = {
    {"0", R(RS_Libelle), 250, 40, true, "Libelle", nullptr, &leModifierLibelleEtiquette, R(RS_EtiquetteRefusLibelle)},
    {"1", R(RS_Code), 40, 2, false, "Code", nullptr, &leModifierCodeEtiquette, R(RS_EtiquetteRefusCode)},
};

// ---- Deletion reasons and warnings

constexpr RA leRefusGrades[] = {{1, K("FicLstSelectionRefGradeParDefaut")},
                                {2, K("FicLstSelectionRefGradeParInfosProfesseur")}};
// In these tables the first value of each entry is a bit of the uses asked through
// UtilisationsListeEdition. Here 1 is the default article and 2 a mention in a teacher's
// information, and each has its own sentence so that the user learns why the deletion is refused.
constexpr RA leRefusAffectation[] = {{1, K("FicLstSelectionRefModaliteAffectationParDefaut")},
                                     {2, K("FicLstSelectionRefModaliteAffectationParInfosProfesseur")}};
constexpr RA leRefusService[] = {{1, K("FicLstSelectionRefModaliteServiceParDefaut")},
                                 {2, K("FicLstSelectionRefModaliteServiceParInfosProfesseur")}};
// A staff function or a support nature that a teacher's information names is refused too.
constexpr RA leRefusFonctions[] = {{1, K("FicLstSelectionRefFonctionProfParDefaut")},
                                   {2, K("FicLstSelectionRefFonctionProfParInfosProfesseur")}};
constexpr RA leRefusNatures[] = {{1, K("FicLstSelectionRefNatureSupportParDefaut")},
                                 {2, K("FicLstSelectionRefNatureSupportParInfosProfesseur")}};
constexpr RA leRefusTypesEtab[] = {{1, K("FicLstSelectionRefGenreEtablissementParDefaut")},
                                   {2, K("FicLstSelectionSuppressionImpossibleTypeEtab")}};
// The towns declare warnings and no refusals, so a town still named by a student, a guardian or a
// teacher can be deleted once the user has been told and has agreed.
constexpr RA leAvertVilles[] = {{UV_Eleve, K("WinAffInfosEleveIdentVilleUtiliseDansFicheDUnEleve")},
                                {UV_EleveGEP, K("WinAffInfosEleveIdentVilleUtiliseDansFicheDUnEleveGEP")},
                                {UV_Responsable, K("WinAffInfosEleveIdentVilleUtiliseDansFicheDUnResponsable")},
                                {UV_InfosProfesseur, K("WinAffInfosEleveIdentVilleUtiliseDansFicheDUnProfesseur")}};
// A country named by a student's address or a teacher's information is refused with its text.
constexpr RA leRefusPays[] = {{UP_Responsable, K("FicLstSelectionRefPaysParEleve")},
                              {UP_NationaliteEleveGEP, K("FicLstSelectionRefPaysParEleveGEP")},
                              {UP_PaysEleve, K("FicLstSelectionRefPaysParEleve")},
                              {UP_InfosProfesseur, K("FicLstSelectionRefPaysParProfesseur")}};
// A country that is only a student's nationality is warned of, while the uses in leRefusPays block
// its deletion. The text is the same as for a refused student address, so only the table it stands
// in tells the two cases apart.
constexpr RA leAvertPays[] = {{UP_NationaliteEleve, K("FicLstSelectionRefPaysParEleve")}};
// The fixed text is left empty because leTexteMEFAffecte builds the sentence with the MEF's label.
// Bit 2 is the one leUtilisationsMEF sets for a MEF with a class.
constexpr RA leRefusMEF[] = {{2, {}, false, nullptr, &leTexteMEFAffecte}};
// Bits 4 and 8 can both be set, so one deletion may carry two warnings. The second is built by a
// function, since it names both the MEF and the administration base.
constexpr RA leAvertMEF[] = {{4, K("WinAffInfosEleveIdentFormationUtiliseeDansFicheDUnEleve")},
                             {8, {}, true, nullptr, &leTexteMEFGEP}};
constexpr RA leRefusStatuts[] = {{1, K("FicLstSelectionRefStatutParDefaut")},
                                 {2, K("FicLstSelectionRefStatutParProfesseur")}};
constexpr RA leRefusEtabVS[] = {{1, K("FicLstSelectionRefEtablissementVSParDefaut")},
                                {2, K("FicLstSelectionRefEtablissementVSParProfesseur")}};
// Shared by the kinds from the regimes to the kinships: their default article is refused with the
// general sentence. Their other uses are only warned of, in the tables that follow.
constexpr RA leRefusDefaut[] = {{1, K(leSI), false}};
// Students and GEP students are told apart here, with a bit and a sentence for each.
constexpr RA leAvertRegimes[] = {{2, K("WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleve")},
                                 {4, K("WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleveGEP")}};
constexpr RA leAvertRegimesSortie[] = {{2, K("WinAffInfosEleveIdentRegimeSortieUtiliseDansFicheDUnEleve")}};
// The mask 6 is 2 + 4, so one sentence covers both uses, where the regimes above have one for each
// bit.
constexpr RA leAvertStatutsEleve[] = {{6, R(RS_StatutUtilise)}};
constexpr RA leAvertProvenances[] = {{6, K("FicLstEditionProvenanceUtiliseDansFicheDUnEleve")}};
constexpr RA leAvertProfessions[] = {{6, R(RS_ProfessionUtilisee)}};
constexpr RA leAvertSituations[] = {{6, R(RS_SituationUtilisee)}};
constexpr RA leAvertMotifs[] = {{6, R(RS_MotifUtilise)}};
// Bit 2 comes from EtiquetteCoursProtegee through leUtilisationsEtiquette, not from the general
// count, so its meaning is set there.
constexpr RA leAvertEtiquettes[] = {{2, R(RS_EtiquetteUtilisee)}};
// A kinship named by guardians is warned of before its question.
constexpr RA leAvertLiens[] = {{2, R(RS_LienUtilise)}};

// ---- The kinds

using G = TGenreListeEdition;
using T = TypeListeEdition;
using CR = TCreationGenreListe;

// Kinds 16 to 22: the label (cell 1) creates; the code is given by editing the new row.
constexpr CR leCreationCodeLibelle{&leCreerLibelle, 1, K("FicLstSelectionModificationImpossibleStatut")};

// Members left out keep their defaults: a kind without Utilisations is counted by
// UtilisationsGenre, and one without ParDefaut has its default found by the protected record test.
// Designated members must follow the order of the structure. The entries point to the arrays
// above, and the editor keeps a reference to its entry, so the table has to live as long as the
// program. Two kinds may share a table, as the nationalities and the countries do with PAYS.
constexpr G leGenres[] = {
    {.Genre = T::Grades, .Routine = "EditerListeGrades", .Titre = K("FicLstEditionGrades"), .Table = "GRADE",
     .Colonnes = leColGrades, .Creation = {&leCreerGrade, 0, K("FicLstEditionModificationImpossibleGrade")},
     .ParDefaut = nullptr, .RefusParDefaut = K("FicLstSelectionRefGradeParDefaut"),
     .Utilisations = &leUtilisationsGrade, .Refus = leRefusGrades, .Question = K("FicLstSelectionSupprimerGrade"),
     .Supprimer = &leSupprimerGrade, .SignalerSuppression = true, .Aucun = K("FicLstEditionAucun")},
    {.Genre = T::ModalitesAffectation, .Routine = "EditerListeModalitesAffectation",
     .Titre = K("FicLstEditionModalitesAffectation"), .Table = "MODALITEAFFECTATION", .Colonnes = leColAffectation,
     .Creation = {&leCreerLibelle, 0, K("FicLstSelectionModificationImpossibleMAff")},
     .RefusParDefaut = K("FicLstSelectionRefModaliteAffectationParDefaut"), .Refus = leRefusAffectation,
     .Question = K("FicLstSelectionSupprimerMAff"), .Supprimer = &leSupprimerLibelle, .SignalerSuppression = true,
     .Aucun = K("FicLstEditionAucune")},
    {.Genre = T::ModalitesService, .Routine = "EditerListeModalitesService", .Titre = K("FicLstEditionModalitesService"),
     .Table = "MODALITESERVICE", .Colonnes = leColService,
     .Creation = {&leCreerLibelle, 0, K("FicLstSelectionModificationImpossibleMService")},
     .RefusParDefaut = K("FicLstSelectionRefModaliteServiceParDefaut"), .Refus = leRefusService,
     .Question = K("FicLstSelectionSupprimerMservice"), .Supprimer = &leSupprimerLibelle, .SignalerSuppression = true,
     .Aucun = K("FicLstEditionAucune")},
    {.Genre = T::Fonctions, .Routine = "EditerListeFonctions", .Titre = K("FicLstEditionFonctions"),
     .Table = "FONCTIONPROF", .Colonnes = leColFonctions,
     .Creation = {&leCreerFonction, 0, K("FicLstSelectionModificationImpossibleFonction")}, .Refus = leRefusFonctions,
     .Question = K("FicLstSelectionSupprimerFonction"), .Supprimer = &leSupprimerFonction, .SignalerSuppression = true,
     .Aucun = K("FicLstEditionAucune")},
    {.Genre = T::NaturesSupport, .Routine = "EditerListeNaturesSupport", .Titre = K("FicLstEditionNaturesSupport"),
     .Table = "NATURESUPPORT", .Colonnes = leColNature,
     .Creation = {&leCreerLibelle, 0, K("FicLstSelectionModificationImpossibleNature")},
     .RefusParDefaut = K("FicLstSelectionRefNatureSupportParDefaut"), .Refus = leRefusNatures,
     .Question = K("FicLstSelectionSupprimerNatureSupport"), .Supprimer = &leSupprimerLibelle,
     .SignalerSuppression = true, .Aucun = K("FicLstEditionAucune")},
    {.Genre = T::TypesEtablissement, .Routine = "EditerListeTypesEtablissement",
     .Titre = K("FicLstEditionTypesEtablissement"), .Table = "GENREETABLISSEMENT", .Colonnes = leColTypesEtab,
     .Creation = {&leCreerTypeEtab, 0, K("FicLstSelectionModificationImpossibleTypeEtab")},
     .Exclu = &lePremiereColonneVide, .Refus = leRefusTypesEtab, .Question = K("FicLstSelectionSupprimerGenreEtab"),
     .Supprimer = &leSupprimerTypeEtab, .SignalerSuppression = true, .Aucun = K("FicLstEditionAucun")},
    {.Genre = T::Villes, .Routine = "EditerListeVilles", .Titre = K("FicLstEditionVille"), .Table = "VILLE",
     .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColVilles,
     .Creation = {&leCreerVille, 2, K("WinConstNomDejaDansListe"), true}, .Avertissements = leAvertVilles,
     .Question = K("WinAffInfosEleveIdentVilleConfirmerSuppressionVille"), .Supprimer = &leSupprimerVille,
     .SignalerSuppression = true, .ChampRecherche = "Libelle", .LongueurRecherche = LongueurLibelleVille},
    {.Genre = T::Nationalites, .Routine = "EditerListeNationalites", .Titre = K("FicLstEditionNationalites"),
     .Table = "PAYS", .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColNationalites,
     .Creation = {&leCreerNationalite, 2, K("WinConstNomDejaDansListe"), true}, .Refus = leRefusPays,
     .Avertissements = leAvertPays, .Question = K("FicLstSelectionSupprimerPays"), .Supprimer = &leSupprimerPays,
     .SignalerSuppression = true, .SignalerModification = true},
    {.Genre = T::Pays, .Routine = "EditerListePays", .Titre = K("FicLstEditionPays"), .Table = "PAYS",
     .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColPays,
     .Creation = {&leCreerPays, 0, K("WinConstNomDejaDansListe"), true}, .Refus = leRefusPays,
     .Avertissements = leAvertPays, .Question = K("FicLstSelectionSupprimerPays"), .Supprimer = &leSupprimerPays,
     .SignalerSuppression = true, .SignalerModification = true, .ChampRecherche = "Nom",
     .LongueurRecherche = LongueurNomPays},
    {.Genre = T::Formations, .Routine = "EditerListeFormations", .Titre = K("FicLstEditionFormation"), .Table = "MEF",
     .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColFormations,
     .Creation = {&leCreerMEF, 1, K("WinConstNomDejaDansListe")}, .Utilisations = &leUtilisationsMEF,
     .Refus = leRefusMEF, .Avertissements = leAvertMEF, .Question = K("FicListeMEFVoulezVousSupprimer"),
     .Supprimer = &leSupprimerMEF, .SignalerSuppression = true, .Aucun = K("FicLstEditionAucun"),
     .QuestionDuGenre = &leQuestionMEF, .SuppressionParSelection = true},
    {.Genre = T::Statuts, .Routine = "EditerListeStatuts", .Titre = K("FicLstEditionStatuts"), .Table = "STATUT",
     .Index = 4, .LignesFixes = 2, .Colonnes = leColStatuts,
     .Creation = {&leCreerStatut, 0, K("FicLstSelectionModificationImpossibleStatut")},
     .ParDefaut = &leStatutParDefaut, .DefautsFiges = true, .Refus = leRefusStatuts, .Question = K("FicLstSelectionSupprimerStatut"),
     .Supprimer = &leSupprimerStatut, .SignalerSuppression = true, .AvecBulles = true},
    {.Genre = T::EtablissementsVS, .Routine = "EditerListeEtablissementsVS", .Titre = K("FicLstEditionEtablissementVS"),
     .Table = "ETABLISSEMENTVS", .Colonnes = leColEtabVS,
     .Creation = {&leCreerEtabVS, 0, K("FicLstSelectionModificationImpossibleEtablissementVS")},
     .Refus = leRefusEtabVS, .Question = K("FicLstSelectionSupprimerEtablissementVS"), .Supprimer = &leSupprimerEtabVS,
     .SignalerSuppression = true, .AvecBulles = true},
    {.Genre = T::Regimes, .Routine = "EditerListeRegimes", .Titre = K("FicLstEditionRegimes"), .Table = "REGIME",
     .Colonnes = leColRegimes, .Creation = {&leCreerLibelle, 0, K("WinConstNomDejaDansListe"), true},
     .Exclu = &lePremiereColonneVide, .Refus = leRefusDefaut, .Avertissements = leAvertRegimes,
     .Question = K("WinAffInfosEleveIdentRegimeConfirmerSuppressionRegime"), .Supprimer = &leSupprimerLibelle,
     .SignalerSuppression = true},
    {.Genre = T::RegimesSortie, .Routine = "EditerListeRegimesSortie", .Titre = K("FicLstEditionRegimesSortie"),
     .Table = "REGIMESORTIE", .LignesFixes = 2, .Colonnes = leColRegimesSortie,
     .Creation = {&leCreerRegimeSortie, 1, K("WinConstNomDejaDansListe")}, .Exclu = &lePremiereColonneVide,
     .Refus = leRefusDefaut, .Avertissements = leAvertRegimesSortie,
     .Question = K("WinAffInfosEleveIdentRegimeSortieConfirmerSuppressionRegime"), .Supprimer = &leSupprimerRS},
    {.Genre = T::StatutsEleve, .Routine = "EditerListeStatutsEleve", .Titre = R(RS_TitreStatutEleve),
     .Table = "STATUTELEVE", .LignesFixes = 2, .Colonnes = leColStatutsEleve, .Creation = leCreationCodeLibelle,
     .Refus = leRefusDefaut, .Avertissements = leAvertStatutsEleve, .Question = R(RS_StatutQuestion),
     .Supprimer = &leSupprimerLibelle},
    {.Genre = T::Provenances, .Routine = "EditerListeProvenances", .Titre = R(RS_TitreProvenance),
     .Table = "PROVENANCE", .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColProvenances,
     .Creation = leCreationCodeLibelle, .Refus = leRefusDefaut, .Avertissements = leAvertProvenances,
     .Question = K("FicLstEditionProvenanceConfirmerSuppressionProvenance"), .Supprimer = &leSupprimerLibelle},
    {.Genre = T::Professions, .Routine = "EditerListeProfessions", .Titre = R(RS_TitreProfession),
     .Table = "PROFESSION", .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColProfessions,
     .Creation = leCreationCodeLibelle, .Refus = leRefusDefaut, .Avertissements = leAvertProfessions,
     .Question = R(RS_ProfessionQuestion), .Supprimer = &leSupprimerLibelle},
    {.Genre = T::Situations, .Routine = "EditerListeSituations", .Titre = R(RS_TitreSituation), .Table = "SITUATION",
     .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColSituations, .Creation = leCreationCodeLibelle,
     .Refus = leRefusDefaut, .Avertissements = leAvertSituations, .Question = R(RS_SituationQuestion),
     .Supprimer = &leSupprimerLibelle},
    {.Genre = T::MotifsSortie, .Routine = "EditerListeMotifsSortie", .Titre = R(RS_TitreMotifSortie),
     .Table = "MOTIFSORTIE", .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColMotifs,
     .Creation = leCreationCodeLibelle, .Refus = leRefusDefaut, .Avertissements = leAvertMotifs,
     .Question = R(RS_MotifQuestion), .Supprimer = &leSupprimerLibelle},
    {.Genre = T::EtiquettesCours, .Routine = "EditerListeEtiquettesCours", .Titre = R(RS_TitreEtiquette),
     .Table = "ETIQUETTECOURS", .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColEtiquettes,
     .Creation = {&leCreerEtiquette, 0, R(RS_EtiquetteRefusLibelle)}, .DefautsFiges = true, .Utilisations = &leUtilisationsEtiquette,
     .Refus = leRefusDefaut, .Avertissements = leAvertEtiquettes, .Question = R(RS_EtiquetteQuestion),
     .Supprimer = &leSupprimerEtiquette},
    {.Genre = T::LiensParente, .Routine = "EditerListeLiensParente", .Titre = R(RS_TitreLienParente),
     .Table = "LIENPARENTE", .DeuxBoutons = true, .LignesFixes = 2, .Colonnes = leColLiens,
     .Creation = leCreationCodeLibelle, .Utilisations = &leUtilisationsLien, .Refus = leRefusDefaut,
     .Avertissements = leAvertLiens, .Question = R(RS_LienQuestion), .Supprimer = &leSupprimerLibelle},
};

}  // namespace

void TTamponListeEdition::Vider() {
  // Each text is emptied but the cells themselves stay, so the fixed indices used by the creation
  // procedures remain valid after a reset.
  for (std::string& c : Cellules) c.clear();
}

std::string TexteListeEdition(const TTexteListeEdition& texte) {
  // A resource takes precedence over a key when both are set. With neither, the text is empty,
  // which is how a column without a title or a refusal without a sentence is expressed.
  if (texte.Ressource != nullptr) return TexteRessource(*texte.Ressource);
  return texte.Cle != nullptr ? TraduireOuCle(texte.Cle) : std::string();
}

const TGenreListeEdition* GenreListeEdition(TypeListeEdition genre) {
  // The kinds are found by their value and not by their position, so the order of leGenres is free
  // for this search. The pointer returned leads into the static table: the caller must not free
  // it, and it stays valid.
  for (const G& g : leGenres)
    if (g.Genre == genre) return &g;
  return nullptr;
}

const TGenreListeEdition* GenreListeEditionDeTitre(std::string_view cle) {
  // A title is either a translation key or a resource, so both are tried: "FicLstEditionGrades"
  // matches as a key, "FicLstEdition_RS_TitreStatutEleve" as a resource name. Each pointer is
  // tested first because comparing a string_view with a null pointer is undefined.
  for (const G& g : leGenres)
    if ((g.Titre.Cle != nullptr && cle == g.Titre.Cle) || (g.Titre.Ressource != nullptr && cle == g.Titre.Ressource->Nom))
      return &g;
  return nullptr;
}

// A view over the static table, in the order of its declarations; nothing is copied.
std::span<const TGenreListeEdition> GenresListeEdition() { return leGenres; }

std::int32_t LargeurCaractereListeEdition(std::int32_t classe) {
  constexpr std::int32_t largeurs[] = {8, 8, 8, 9, 9, 9, 10};
  // The class is brought into 1 to 7 before it becomes an index from 0 to 6, so any value is
  // accepted: 0 is read as class 1 and gives 8, 4 gives 9, and 12 is read as class 7 and gives 10.
  return largeurs[std::clamp(classe, 1, 7) - 1];
}

std::int32_t LargeurColonneListeEdition(const TColonneListeEdition& colonne, std::int32_t classe) {
  // A width of zero or more is used as it stands. A negative one is a count of characters: -25 in
  // class 4 gives 25 * 9 = 225.
  return colonne.Largeur >= 0 ? colonne.Largeur : -colonne.Largeur * LargeurCaractereListeEdition(classe);
}

TNetGenre* TableListeEdition(const TGenreListeEdition& genre, TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, genre.Table);
  // A table without a cursor is reported as null, like one that does not exist. The functions here
  // that use the table directly have one test to make, and Curseur can then be used without
  // another.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::string TexteColonneListeEdition(const TGenreListeEdition& genre, const TColonneListeEdition& colonne,
                                     TNetBase* base, std::uint32_t article) {
  // The reader wins when a column has one, even if a field were named too. It receives the base
  // and the article only, so it has to find its own table.
  if (colonne.Lecteur != nullptr) return colonne.Lecteur(base, article);
  std::string texte;
  // The outcome of the read is dropped on purpose: this function has no way to report an error,
  // and the text starts empty. A column with neither reader nor field gives an empty text as well.
  if (colonne.Champ != nullptr) (void)LireTexteChampGenre(TableListeEdition(genre, base), article, colonne.Champ, texte);
  return texte;
}

std::uint32_t UtilisationsListeEdition(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article,
                                       std::uint32_t bits) {
  // A kind's own function replaces the general count entirely, it does not add to it. Such a
  // function must therefore answer for every bit used in the kind's refusals and warnings,
  // including bit 1 for the default.
  if (genre.Utilisations != nullptr) return genre.Utilisations(genre, base, article, bits);
  return UtilisationsGenre(TableListeEdition(genre, base), article, bits);
}

bool EstParDefautListeEdition(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article) {
  // A kind's own test is final: for the teacher statuses the Defaut field alone decides, and the
  // protection of the record below is not consulted.
  if (genre.ParDefaut != nullptr) return genre.ParDefaut(genre, base, article);
  TNetGenre* t = TableListeEdition(genre, base);
  // The record is looked up by its number, and a null answer covers both a missing table and an
  // article that is not found.
  const void* a = t != nullptr ? TypeQo::ArticleEnPlace(t->Curseur(), article) : nullptr;
  // For the other kinds, being the default means being a protected record of the table. What
  // cannot be read is reported as not default.
  return a != nullptr && EstArticleProtege(t, a);
}

std::uint8_t EtatStatutListeEdition(TNetBase* base, std::uint32_t article) {
  // The start value is also the failure value, so both ways of not getting a state give 0xFF, for
  // which leEtatStatut shows nothing. The field is read as 32 bits and cut to its low 8 on return.
  std::uint32_t etat = 0xFF;
  return LireNombreChampGenre(TableStatut(base), article, "_Statut", etat) ? static_cast<std::uint8_t>(etat) : 0xFF;
}

std::uint8_t EtatStatutSuivant(std::uint8_t etat) {
  // A definitive status gives 1 and a provisional one gives 2. Everything else gives 0, including
  // an unread state, so the caller has to expect 0 as well as the two others.
  return etat == StatutDefinitif ? 1 : etat == StatutProvisoire ? 2 : 0;
}

}  // namespace brevanor
