// The links of the GEP subjects to the subjects and to the GEP MEF: their
// declarations (checks that delete, dumps, order rows, merge by key), the
// change of a MEF link's GEP subject, the accessors and the procedures.
#include "model/administration/RelationsMatieresGEP.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "core/objects/MethodesChaine.h"
#include "core/services/Qo.h"
#include "model/administration/MatieresGEP.h"
#include "model/courses/Mef.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TRmm = TypeRelationMatiereMatiereGEP;
using TRmf = TypeRelationMatiereMEFGEP;
using F = FormeOrdre;

// ---------------------------------------------------------------------------
// Subject / GEP subject

enum : std::uint8_t { rmmIdent, rmmMatiere, rmmMatiereGEP, rmmCode, rmmMatricule };

// The class name stands once here because the checks, the cascade and the order rows share it: the
// same text must reach both the row that declares the order and the places that ask for it.
constexpr const char *rmmSuppression = "TOrdreSupprimerRelationMatiereMatiereGEP";
constexpr const char *rmmSuppressionTableau = "TOrdreSupprimerTableauDeRelationsMatiereMatiereGEP";

// Positions follow the enum above: keys, dump, checks and order rows name a field by its rank
// here, so a field is inserted in both at the same rank. The literal offsets are separate from the
// offsetof ones: the two texts start at 12 and 19, which leaves 7 bytes for a text of 6. The
// cascade to the array deletion is carried by the subject reference alone.
constexpr std::array rmmChamps{
    ChampEntier("Ident", offsetof(TRmm, Ident), 0),
    EnCascade(ChampReference("NumeroMatiere", offsetof(TRmm, Matiere), 4, "MATIERE", "Matière inexistante", 27),
              rmmSuppressionTableau),
    ChampReference("NumeroMatiereGEP", offsetof(TRmm, MatiereGEP), 8, "MATIEREGEP", "Matiere GEP Inexistante", 80),
    ChampTexte("CodeMatiereGEP", offsetof(TRmm, CodeMatiereGEP), 12, 6),
    ChampTexte("MatriculeMatiereGEP", offsetof(TRmm, MatriculeMatiereGEP), 19, 6),
};
// With the pair as a unique key, a subject is linked to a given GEP subject once, and the links of
// one subject stand together, ordered by GEP subject.
constexpr std::array<std::uint8_t, 2> rmmCle3{rmmMatiere, rmmMatiereGEP};
// The same pair reversed, so that the links of one GEP subject stand together, ordered by subject.
constexpr std::array<std::uint8_t, 2> rmmCle4{rmmMatiereGEP, rmmMatiere};
// The numbers 3 and 4 are repeated as literals in the lookups and walks below (ChercherCle,
// rmParIndex, ArticlesReferencantSelonIndex); renumbering an index means changing those calls too.
constexpr std::array rmmIndex{TIndexGenre{3, rmmCle3, true}, TIndexGenre{4, rmmCle4, true}};

constexpr std::array rmmDump{
    TElementDump{.Format = "Matiere = %d;", .Champ = rmmMatiere, .ChampsImbriques = 0},
    TElementDump{.Format = "MatiereGEP = %d;", .Champ = rmmMatiereGEP, .ChampsImbriques = 0},
    TElementDump{"CodeMatiereGEP = '%s';", rmmCode},
    TElementDump{"MatriculeMatiereGEP = '%s';", rmmMatricule},
};

// Both ends must exist, 0 included; a link naming nothing goes.
bool rmmMatiereCorrecte(TNetGenre *table, const void *a) {
  // The record arrives untyped, in its memory form, hence the cast to TRmm; the function fits this
  // table's records and no others.
  return TMatiere::Existe(table->GetBase(), static_cast<const TRmm *>(a)->Matiere);
}
bool rmmMatiereGEPCorrecte(TNetGenre *table, const void *a) {
  return TMatiereGEP::Existe(table->GetBase(), static_cast<const TRmm *>(a)->MatiereGEP);
}
// Both rows name the single deletion as their correction: a link has nothing to repair when an end
// is gone, so the link itself is removed.
constexpr std::array rmmVerificateurs{
    TVerificateurGenre{rmmMatiere, "NumeroMatiere", rmmSuppression, true, &rmmMatiereCorrecte},
    TVerificateurGenre{rmmMatiereGEP, "NumeroMatiereGEP", rmmSuppression, true, &rmmMatiereGEPCorrecte},
};

// Serves the ParDefaut rows of both tables: it creates nothing and gives back no result, so
// neither table gets a default record.
TResultat *rmParDefaut(TOrdreDBReseauModal *) { return nullptr; }

constexpr std::span<const TChampGenre> rmmC{rmmChamps};
// The rank in this list is the parameter number that Creer fills: 0 subject, 1 GEP subject, 2
// code, 3 matricule. Reordering it without changing Creer would put values in the wrong fields.
constexpr std::array<std::uint8_t, 4> rmmCreation{rmmMatiere, rmmMatiereGEP, rmmCode, rmmMatricule};
// These rows point at the genre and the genre's table points back at them. That circle works
// because both are constant-initialised and hold mere addresses, so no run-time initialisation
// order matters. The array deletion ends with the name of the single deletion, the order it
// applies to one link.
constinit const TClasseOrdreGenre rmmOrdres[] = {
    {"TOrdreCreerRelationsMatiereMatiereGEPParDefaut",
     &GenreRelationMatiereMatiereGEP,
     rmmC,
     F::ParDefaut,
     -1,
     nullptr,
     nullptr,
     {},
     &rmParDefaut},
    {"TOrdreCreerRelationMatiereMatiereGEPSurModele", &GenreRelationMatiereMatiereGEP, rmmC, F::CreerSurModele},
    {"TOrdreCreerRelationMatiereMatiereGEP", &GenreRelationMatiereMatiereGEP, rmmC, F::Creer, -1, nullptr, nullptr,
     rmmCreation},
    {rmmSuppression, &GenreRelationMatiereMatiereGEP, rmmC, F::Supprimer},
    {rmmSuppressionTableau, &GenreRelationMatiereMatiereGEP, rmmC, F::SupprimerTableau, -1, nullptr, rmmSuppression},
};

// ---------------------------------------------------------------------------
// GEP subject / GEP MEF

enum : std::uint8_t {
  // As for the first table, these values are ranks in rmfChamps and must stay in step with it.
  rmfIdent,
  rmfMatiereGEP,
  rmfMEF,
  rmfDureeService,
  rmfDureeMinimum,
  rmfDureeMaximum,
  rmfDureeDedoublee,
  rmfModalite
};

constexpr const char *rmfSuppression = "TOrdreSupprimerRelationMatiereMEFGEP";
constexpr const char *rmfSuppressionTableau = "TOrdreSupprimerTableauDeRelationsMatiereMEFGEP";
// Named by two rows below: the one that declares the single change, and the array change that
// applies it link by link.
constexpr const char *rmfModifierMatiere = "TOrdreModifierMatiereRelationMatiereMEFGEP";

// The GEP subject and the MEF are required: a creation refuses a missing one
// (27, 26).
constexpr std::array rmfChamps{
    ChampEntier("Ident", offsetof(TRmf, Ident), 0),
    ChampReference("NumeroMatiere", offsetof(TRmf, MatiereGEP), 4, "MATIEREGEP", "Matière inexistante", 27, true),
    EnCascade(ChampReference("NumeroMEF", offsetof(TRmf, MEFGEP), 8, "MEFGEP", "MEF inexistant", 26, true),
              rmfSuppressionTableau),
    ChampEntier("DureeService", offsetof(TRmf, DureeService), 12),
    ChampEntier("DureeMinimum", offsetof(TRmf, DureeMinimum), 16),
    ChampEntier("DureeMaximum", offsetof(TRmf, DureeMaximum), 20),
    ChampEntier("DureeDedoublee", offsetof(TRmf, DureeDedoublee), 24),
    ChampEntier("_ModaliteDElection", offsetof(TRmf, ModaliteDElection), 28, 1),
};
// The mode of election is part of the unique key, so one GEP subject and one MEF may share several
// links: (12, 5, 2) and (12, 5, 3) can coexist, a second (12, 5, 2) cannot.
constexpr std::array<std::uint8_t, 3> rmfCle3{rmfMatiereGEP, rmfMEF, rmfModalite};
// The MEF alone, hence not unique: many links may name the same MEF. It serves the walk of
// ParcourirDeMEF.
constexpr std::array<std::uint8_t, 1> rmfCle4{rmfMEF};
constexpr std::array rmfIndex{TIndexGenre{3, rmfCle3, true}, TIndexGenre{4, rmfCle4, false}};

std::string rmfModaliteDump(std::uint32_t v) { return TexteModaliteDElection(v); }
// The dump entries that use a text function have %s in their format, as the value reaches them
// already converted; the references keep %d.
std::string rmfDecimal(std::uint32_t v) { return std::to_string(v); }
constexpr std::array rmfDump{
    TElementDump{.Format = "MatiereGEP = %d;", .Champ = rmfMatiereGEP, .ChampsImbriques = 0x78},
    TElementDump{.Format = "MEFGEP = %d;", .Champ = rmfMEF, .ChampsImbriques = 0xD8},
    TElementDump{.Format = "DureeService = %s;", .Champ = rmfDureeService, .Texte = &rmfDecimal},
    TElementDump{.Format = "DureeMinimum = %s;", .Champ = rmfDureeMinimum, .Texte = &rmfDecimal},
    TElementDump{.Format = "DureeMaximum = %s;", .Champ = rmfDureeMaximum, .Texte = &rmfDecimal},
    TElementDump{.Format = "DureeDedoublee = %s;", .Champ = rmfDureeDedoublee, .Texte = &rmfDecimal},
    TElementDump{.Format = "ModaliteDElection = %s;", .Champ = rmfModalite, .Texte = &rmfModaliteDump},
};

// Unlike the first table's rows, these give no test function of their own, but a heading text for
// the message; the correction is again the deletion of the link.
constexpr std::array rmfVerificateurs{
    TVerificateurGenre{.Champ = rmfMatiereGEP,
                       .ClasseCorrection = rmfSuppression,
                       .SupprimerSiIncurable = true,
                       .Entete = "Matiere GEP incorrecte pour la RelationMatiereMEFGEP "},
    TVerificateurGenre{.Champ = rmfMEF,
                       .ClasseCorrection = rmfSuppression,
                       .SupprimerSiIncurable = true,
                       .Entete = "MEFGEP incorrect pour la RelationMatiereMEFGEP "},
};

// A GEP subject asked that does not exist (0 allowed) 11 with it; missing link
// 3; then, unless checking only, the field, the write refused (4) when the key
// is already taken.
TResultat *rmfTraiterMatiere(TOrdreDBReseauModal *o) {
  // The cast needs an order that targets one record. This holds because the function is bound to
  // the single change's row alone; the array change goes through that row instead of calling it
  // directly.
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire *>(o)->GetNumeroCible();
  // Parameter 0 is the new GEP subject, the one ModifierMatiereTableau sets on its order.
  const std::uint32_t matiere = o->GetCardinal(0);
  return o->TraiterForme(ModuleRelationMatiereMEFGEP, 4, n, [&] {
    // Tested before the link is looked for, so a wrong subject gives error 11 even when the link
    // is missing too. A value that failed conversion is refused first, without asking the table.
    if (o->GetErreurConversion() || (matiere != 0 && !TMatiereGEP::Existe(o->Base(), matiere)))
      LeverErreurParCode(11, matiere);
    // Reached in checking mode as well, so that a check reports a missing link just as the real
    // change would.
    o->AllerAExistant(n);
    // A check ends here, with the buffer and the record untouched.
    if (!o->AvecEcriture()) return;
    // The link is made current again right before its buffer is altered: the whole record is
    // written back, so the other fields must be this link's own.
    o->AllerAExistant(n);
    // One field changes, but it leads the unique key of index 3. Moving link (12, 5, 2) to GEP
    // subject 14 is therefore refused at the write if (14, 5, 2) exists.
    reinterpret_cast<TRmf *>(o->Tampon())->MatiereGEP = matiere;
    o->EcrireModification(n);
  });
}

constexpr std::span<const TChampGenre> rmfC{rmfChamps};
// Parameter numbers for Creer: 0 GEP subject, 1 MEF, 2 mode of election. The four durations are
// not creation parameters here; they come through the model form or the duration orders.
constexpr std::array<std::uint8_t, 3> rmfCreation{rmfMatiereGEP, rmfMEF, rmfModalite};
// Shortens the rows that change one plain field; the members left out keep their defaults, so such
// a row has no function of its own, unlike the change of GEP subject.
#define BV_RMF_CHAMP(classe, champ, parametre) \
  { classe, &GenreRelationMatiereMEFGEP, rmfC, F::ModifierChamp, champ, parametre }
// No row changes the MEF or the mode of election, so with these orders a link gets another MEF or
// mode by being deleted and created again. The change of GEP subject has its own function, because
// 0 is accepted there while the field itself is declared as required.
constinit const TClasseOrdreGenre rmfOrdres[] = {
    {"TOrdreCreerRelationsMatiereMEFGEPParDefaut",
     &GenreRelationMatiereMEFGEP,
     rmfC,
     F::ParDefaut,
     -1,
     nullptr,
     nullptr,
     {},
     &rmParDefaut},
    {"TOrdreCreerRelationMatiereMEFGEPSurModele", &GenreRelationMatiereMEFGEP, rmfC, F::CreerSurModele},
    {"TOrdreCreerRelationMatiereMEFGEP", &GenreRelationMatiereMEFGEP, rmfC, F::Creer, -1, nullptr, nullptr,
     rmfCreation},
    {rmfSuppression, &GenreRelationMatiereMEFGEP, rmfC, F::Supprimer},
    {rmfSuppressionTableau, &GenreRelationMatiereMEFGEP, rmfC, F::SupprimerTableau, -1, nullptr, rmfSuppression},
    {rmfModifierMatiere,
     &GenreRelationMatiereMEFGEP,
     rmfC,
     F::ModifierChamp,
     rmfMatiereGEP,
     "NumeroMatiere",
     nullptr,
     {},
     &rmfTraiterMatiere},
    {"TOrdreModifierMatiereTableauRelationsMatiereMEFGEP", &GenreRelationMatiereMEFGEP, rmfC, F::ModifierChampTableau,
     rmfMatiereGEP, "NumeroMatiere", rmfModifierMatiere},
    BV_RMF_CHAMP("TOrdreModifierDureeServiceRelationMatiereMEFGEP", rmfDureeService, "DureeService"),
    BV_RMF_CHAMP("TOrdreModifierDureeMinimumRelationMatiereMEFGEP", rmfDureeMinimum, "DureeMinimum"),
    BV_RMF_CHAMP("TOrdreModifierDureeMaximumRelationMatiereMEFGEP", rmfDureeMaximum, "DureeMaximum"),
    BV_RMF_CHAMP("TOrdreModifierDureeDedoubleeRelationMatiereMEFGEP", rmfDureeDedoublee, "DureeDedoublee"),
};
#undef BV_RMF_CHAMP

// The records of a table in the order of an index, read into their memory form.
template <typename T>
std::vector<std::pair<std::uint32_t, T>> rmParIndex(TNetGenre *t, std::int32_t index) {
  // The records are copied out before the caller looks at them, so callers may consult other
  // tables, or move this one, while they go through the list. The price is a reading of the whole
  // table at each call.
  std::vector<std::pair<std::uint32_t, T>> liste;
  // A missing table or cursor gives an empty list, which the searches below turn into their answer
  // for nothing found, 0.
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  // Positions count from 1, the last one included.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, index);
    T a;
    // A position without record, or a record that cannot be read, is skipped: the list may be
    // shorter than the record count.
    if (n != 0 && TypeQo::LireArticle(t->Curseur(), n, &a)) liste.emplace_back(n, a);
  }
  return liste;
}

// The text is taken by value, so the blanks are removed from a copy and the caller's text stays as
// it was.
std::string rmSansBlancs(std::string texte) {
  (void)TMethodesChaine::SupprimerBlancs(texte);
  return texte;
}

}  // namespace

// The mode is the rank in the tables: 2 gives "Obligatoire", or "O" in the short form. From 6 up
// there is no entry and the answer is question marks. The parameter is unsigned, so a negative
// value also ends up beyond the tables.
std::string TexteModaliteDElection(std::uint32_t modalite, bool court) {
  static constexpr std::array<const char *, 6> longs{"SansModalite", "Sans",    "Obligatoire",
                                                     "Facultative",  "Normale", "Extra"};
  // Must keep as many entries as the long names, since the bound below is tested on those alone.
  // Mode 0 has an empty short form.
  static constexpr std::array<const char *, 6> courts{"", "S", "O", "F", "N", "X"};
  if (modalite >= longs.size()) return court ? "?" : "??";
  return court ? courts[modalite] : longs[modalite];
}

// The table gathers the pieces declared above; Table() finds the records through its Nom. Merging
// goes by key, that is by the pair of linked numbers and not by Ident, whose value may differ from
// one base to another.
constinit const TGenreTable GenreRelationMatiereMatiereGEP{
    .Nom = "RELATIONMATIEREMATIEREGEP",
    .ClasseTable = "TNetRelationMatiereMatiereGEP",
    .Module = ModuleRelationMatiereMatiereGEP,
    .TailleMemoire = sizeof(TRmm),
    .TailleReseau = TailleReseauRelationMatiereMatiereGEP,
    .Champs = rmmChamps,
    .Index = rmmIndex,
    .Verificateurs = rmmVerificateurs,
    .Dump = rmmDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rmmOrdres,
    .GarderSurReferenceInvalide = true,
};

// Built like the first table, with the texts of its deletion messages in addition. Its key for
// merging includes the mode of election, so two links that differ by it alone remain distinct.
constinit const TGenreTable GenreRelationMatiereMEFGEP{
    .Nom = "RELATIONMATIEREMEFGEP",
    .ClasseTable = "TNetRelationMatiereMEFGEP",
    .Module = ModuleRelationMatiereMEFGEP,
    .TailleMemoire = sizeof(TRmf),
    .TailleReseau = TailleReseauRelationMatiereMEFGEP,
    .Champs = rmfChamps,
    .Index = rmfIndex,
    .Verificateurs = rmfVerificateurs,
    .Dump = rmfDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rmfOrdres,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression du RelationMatiereMEFGEP",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationMatiereMEFGEP",
};

// Another relation genre declared in this unit would need its own call here.
void InitialiserRelationsMatieresGEP() {
  (void)EnregistrerGenre(GenreRelationMatiereMatiereGEP);
  (void)EnregistrerGenre(GenreRelationMatiereMEFGEP);
}

TNetGenre *TRelationMatiereMatiereGEP::Table(TNetBase *base) {
  return TableDuGenre(base, GenreRelationMatiereMatiereGEP.Nom);
}

// On success the link found is current in the table, which callers rely on to read or delete it
// afterwards.
bool TRelationMatiereMatiereGEP::Chercher(TNetBase *base, std::uint32_t matiere, std::uint32_t matiereGEP) {
  TNetGenre *t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // Only the two key fields are filled; index 3 compares nothing else, so the code and the
  // matricule may stay at their defaults.
  TRmm cle;
  cle.Matiere = matiere;
  cle.MatiereGEP = matiereGEP;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // 0 means that no link has this key; the move is then not attempted.
  return n != 0 && t->AllerA(n);
}

// A subject may have GEP subjects in several establishments. The first link in index 3 order whose
// GEP subject belongs to the one asked wins: with subject 7 linked to 12 (establishment 1) and 15
// (establishment 2), asking for establishment 2 gives 15. The answer is 0 when there is none.
std::uint32_t TRelationMatiereMatiereGEP::MatiereGEPDeMatiere(TNetBase *base, std::uint32_t matiere,
                                                              std::uint32_t etablissement) {
  for (const auto &[n, l] : rmParIndex<TRmm>(Table(base), 3))
    if (l.Matiere == matiere && TMatiereGEP::EstDEtablissement(base, l.MatiereGEP, etablissement)) return l.MatiereGEP;
  return 0;
}

// Prefers the linked subject whose label equals the GEP code, blanks removed on both sides and
// case respected; otherwise takes the first linked one. A GEP subject of code "AGL1" linked to
// subjects 3 ("ANGLAIS") and 8 ("AGL1") gives 8; if no label matched, it would give 3. Without a
// link the answer is 0.
std::uint32_t TRelationMatiereMatiereGEP::MatiereDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP) {
  const std::string code = rmSansBlancs(TMatiereGEP::GetCode(base, matiereGEP));
  std::uint32_t premiere = 0;
  for (const auto &[n, l] : rmParIndex<TRmm>(Table(base), 4)) {
    if (l.MatiereGEP != matiereGEP) continue;
    // Kept as the fallback; the search goes on, since a later link may still match by label.
    if (premiere == 0) premiere = l.Matiere;
    if (rmSansBlancs(TMatiere::LibelleDe(base, l.Matiere)) == code) return l.Matiere;
  }
  return premiere;
}

// Gives numbers of links, not of GEP subjects. The field is found by its name, which must stay the
// one declared in rmmChamps.
std::vector<std::uint32_t> TRelationMatiereMatiereGEP::RelationsDeMatiere(TNetBase *base, std::uint32_t matiere) {
  return ArticlesReferencant(Table(base), "NumeroMatiere", matiere);
}

std::vector<std::uint32_t> TRelationMatiereMatiereGEP::RelationsDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP) {
  return ArticlesReferencant(Table(base), "NumeroMatiereGEP", matiereGEP);
}

bool TRelationMatiereMatiereGEP::CreerSurModele(TNetBase *base, const TypeRelationMatiereMatiereGEP &modele,
                                                TResultatParCode **resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(GenreRelationMatiereMatiereGEP, base, "TOrdreCreerRelationMatiereMatiereGEPSurModele",
                             &modele, resultat, mode);
}

// The parameters follow the ranks of rmmCreation. If no order could be obtained nothing is filled,
// and the null is still passed on, so that the answer and resultat come from one place.
bool TRelationMatiereMatiereGEP::Creer(TNetBase *base, std::uint32_t matiere, std::uint32_t matiereGEP,
                                       std::string_view code, std::string_view matricule, TResultatParCode **resultat,
                                       std::uint8_t mode) {
  TOrdreDBReseauModal *o =
      OrdreGenreDeBase(GenreRelationMatiereMatiereGEP, base, "TOrdreCreerRelationMatiereMatiereGEP", mode);
  if (o != nullptr) {
    o->SetCardinal(0, matiere);
    o->SetCardinal(1, matiereGEP);
    // Cut to the 6 characters the field holds: "ABCDEFGH" is stored as "ABCDEF".
    o->SetChaine(2, platform::PremiersCaracteres(code, 6));
    o->SetChaine(3, platform::PremiersCaracteres(matricule, 6));
  }
  return ExecuterCreationGenre(o, resultat);
}

bool TRelationMatiereMatiereGEP::SupprimerTableau(TNetBase *base, const std::vector<std::uint32_t> &relations,
                                                  TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationMatiereMatiereGEP, base, rmmSuppressionTableau, relations, resultat,
                                 mode);
}

TNetGenre *TRelationMatiereMEFGEP::Table(TNetBase *base) { return TableDuGenre(base, GenreRelationMatiereMEFGEP.Nom); }

// All three key fields are needed: the same GEP subject and MEF under another mode are another
// link. PremiereModalite tells which mode to ask for when it is not known.
bool TRelationMatiereMEFGEP::Chercher(TNetBase *base, std::uint32_t matiereGEP, std::uint32_t mef,
                                      std::uint8_t modalite) {
  TNetGenre *t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TRmf cle;
  cle.MatiereGEP = matiereGEP;
  cle.MEFGEP = mef;
  cle.ModaliteDElection = modalite;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

// The mode comes last in the index 3 key, so the first match for the pair has its lowest mode.
// With apresSans the search starts at 2, past "SansModalite" (0) and "Sans" (1): for links of
// modes 1 and 3 the answer is 1, or 3 with apresSans. Without apresSans, 0 may mean either a link
// of mode 0 or no link.
std::uint8_t TRelationMatiereMEFGEP::PremiereModalite(TNetBase *base, std::uint32_t matiereGEP, std::uint32_t mef,
                                                      bool apresSans) {
  const std::uint8_t depuis = apresSans ? 2 : 0;
  for (const auto &[n, l] : rmParIndex<TRmf>(Table(base), 3))
    if (l.MatiereGEP == matiereGEP && l.MEFGEP == mef && l.ModaliteDElection >= depuis) return l.ModaliteDElection;
  return 0;
}

std::uint32_t TRelationMatiereMEFGEP::Nombre(TNetBase *base) {
  TNetGenre *t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

// In this table "NumeroMatiere" names the GEP subject, whereas in the first one it names the
// subject itself.
std::vector<std::uint32_t> TRelationMatiereMEFGEP::ListeDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP) {
  return ArticlesReferencant(Table(base), "NumeroMatiere", matiereGEP);
}

std::vector<std::uint32_t> TRelationMatiereMEFGEP::ListeDeMEF(TNetBase *base, std::uint32_t mef) {
  return ArticlesReferencant(Table(base), "NumeroMEF", mef);
}

bool TRelationMatiereMEFGEP::LireArticle(TNetBase *base, std::uint32_t relation, TypeRelationMatiereMEFGEP &article) {
  // Reset before the lookup, so a link that does not exist leaves a default record and not the
  // caller's former contents.
  article = TRmf{};
  TNetGenre *t = Table(base);
  // The record is read by number, without making the link current through AllerA.
  return t != nullptr && t->Existe(relation) && TypeQo::LireArticle(t->Curseur(), relation, &article);
}

bool TRelationMatiereMEFGEP::CreerSurModele(TNetBase *base, const TypeRelationMatiereMEFGEP &modele,
                                            TResultatParCode **resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(GenreRelationMatiereMEFGEP, base, "TOrdreCreerRelationMatiereMEFGEPSurModele", &modele,
                             resultat, mode);
}

// Parameter ranks are those of rmfCreation. The durations are not set here; ModifierDureeService
// and its neighbours change them once the link exists.
bool TRelationMatiereMEFGEP::Creer(TNetBase *base, std::uint32_t matiereGEP, std::uint32_t mef, std::uint8_t modalite,
                                   TResultatParCode **resultat, std::uint8_t mode) {
  TOrdreDBReseauModal *o = OrdreGenreDeBase(GenreRelationMatiereMEFGEP, base, "TOrdreCreerRelationMatiereMEFGEP", mode);
  if (o != nullptr) {
    o->SetCardinal(0, matiereGEP);
    o->SetCardinal(1, mef);
    o->SetCardinal(2, modalite);
  }
  return ExecuterCreationGenre(o, resultat);
}

bool TRelationMatiereMEFGEP::SupprimerTableau(TNetBase *base, const std::vector<std::uint32_t> &relations,
                                              TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationMatiereMEFGEP, base, rmfSuppressionTableau, relations, resultat, mode);
}

// The function passed sets parameter 0, which rmfTraiterMatiere reads for a link: a GEP subject of
// 0 is therefore accepted, and a taken key is refused as for a single change.
bool TRelationMatiereMEFGEP::ModifierMatiereTableau(TNetBase *base, const std::vector<std::uint32_t> &relations,
                                                    std::uint32_t matiereGEP, TResultatParCode **resultat,
                                                    std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationMatiereMEFGEP, base, "TOrdreModifierMatiereTableauRelationsMatiereMEFGEP",
                                 relations, resultat, mode,
                                 [&](TOrdreDBReseauModal *o) { o->SetCardinal(0, matiereGEP); });
}

// Works on the link given by number; ModifierDureeServiceCourante does the same for the current
// one.
bool TRelationMatiereMEFGEP::ModifierDureeService(TNetBase *base, std::uint32_t relation, std::uint32_t duree,
                                                  TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationMatiereMEFGEP, base, "TOrdreModifierDureeServiceRelationMatiereMEFGEP",
                                 relation, resultat, mode, [&](TOrdreDBReseauModal *o) { o->SetCardinal(0, duree); });
}

// Counts links, including those whose GEP subject no longer exists; RelationsOrphelinesDeMatiere
// lists these.
std::uint32_t TRelationMatiereMatiereGEP::NombreMatieresGEPDeMatiere(TNetBase *base, std::uint32_t matiere) {
  return static_cast<std::uint32_t>(RelationsDeMatiere(base, matiere).size());
}

std::uint32_t TRelationMatiereMatiereGEP::NombreRelationsDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP) {
  return static_cast<std::uint32_t>(RelationsDeMatiereGEP(base, matiereGEP).size());
}

// Lists without deleting; the numbers are those of links and can be handed to SupprimerTableau as
// they are.
std::vector<std::uint32_t> TRelationMatiereMatiereGEP::RelationsOrphelinesDeMatiere(TNetBase *base,
                                                                                  std::uint32_t matiere) {
  std::vector<std::uint32_t> orphelines;
  TNetGenre *t = Table(base);
  for (std::uint32_t n : RelationsDeMatiere(base, matiere)) {
    TRmm l;
    // A link that cannot be read is left out, as nothing tells whether its GEP subject exists.
    if (TypeQo::LireArticle(t->Curseur(), n, &l) && !TMatiereGEP::Existe(base, l.MatiereGEP)) orphelines.push_back(n);
  }
  return orphelines;
}

// Two steps: find the GEP subject of that establishment, then the link by its full key, which
// leaves that link current.
bool TRelationMatiereMatiereGEP::ChercherMatiereEtablissement(TNetBase *base, std::uint32_t matiere,
                                                              std::uint32_t etablissement) {
  const std::uint32_t matiereGEP = MatiereGEPDeMatiere(base, matiere, etablissement);
  return matiereGEP != 0 && Chercher(base, matiere, matiereGEP);
}

// What becomes current is the subject, in the subjects' own table, not the link.
bool TRelationMatiereMatiereGEP::ChercherMatiereDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP) {
  const std::uint32_t matiere = MatiereDeMatiereGEP(base, matiereGEP);
  TNetGenre *matieres = TMatiere::Table(base);
  // The existence is asked before the move, because a link may still name a subject that is gone.
  return matiere != 0 && matieres != nullptr && matieres->Existe(matiere) && matieres->AllerA(matiere);
}

bool TRelationMatiereMatiereGEP::ParcourirRelationsDeMatiere(TNetBase *base, std::uint32_t matiere,
                                                             const std::function<bool(std::uint32_t)> &visiteur) {
  // The list of links is made before the walk begins, in index 3 order, thus by GEP subject.
  return ParcourirArticlesGenre(Table(base), ArticlesReferencantSelonIndex(Table(base), 3, "NumeroMatiere", matiere),
                                visiteur);
}

bool TRelationMatiereMatiereGEP::ParcourirRelationsDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP,
                                                                const std::function<bool(std::uint32_t)> &visiteur) {
  return ParcourirArticlesGenre(
      Table(base), ArticlesReferencantSelonIndex(Table(base), 4, "NumeroMatiereGEP", matiereGEP), visiteur);
}

bool TRelationMatiereMatiereGEP::ParcourirRelationsDeMatiereCourante(
    TNetBase *base, const std::function<bool(std::uint32_t)> &visiteur) {
  // The current subject's number is read once, before the walk, so a visitor that moves the
  // subjects' table does not change which links are visited.
  return ParcourirRelationsDeMatiere(base, NumeroCourantGenre(GenreMatiere, base), visiteur);
}

// Same links as ParcourirRelationsDeMatiere, but the last two arguments give the table at the
// other end and the field that leads to it.
bool TRelationMatiereMatiereGEP::ParcourirMatieresGEPDeMatiere(TNetBase *base, std::uint32_t matiere,
                                                               const std::function<bool(std::uint32_t)> &visiteur) {
  return ParcourirArticlesGenre(Table(base), ArticlesReferencantSelonIndex(Table(base), 3, "NumeroMatiere", matiere),
                                visiteur, TMatiereGEP::Table(base), "NumeroMatiereGEP");
}

// The mirror of the walk above: index 4, then from the link to the subject.
bool TRelationMatiereMatiereGEP::ParcourirMatieresDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP,
                                                               const std::function<bool(std::uint32_t)> &visiteur) {
  return ParcourirArticlesGenre(Table(base),
                                ArticlesReferencantSelonIndex(Table(base), 4, "NumeroMatiereGEP", matiereGEP), visiteur,
                                TMatiere::Table(base), "NumeroMatiere");
}

bool TRelationMatiereMatiereGEP::ParcourirMatieresDeMatiereGEPCourante(
    TNetBase *base, const std::function<bool(std::uint32_t)> &visiteur) {
  return ParcourirMatieresDeMatiereGEP(base, NumeroCourantGenre(GenreMatiereGEP, base), visiteur);
}

std::string TRelationMatiereMatiereGEP::DecrireCourant(TNetBase *base, std::uint64_t champs, std::string_view suffixe,
                                                       std::int32_t retrait) {
  return DecrireArticle(Table(base), NumeroCourantGenre(GenreRelationMatiereMatiereGEP, base), champs, suffixe,
                        retrait);
}

bool TRelationMatiereMatiereGEP::SupprimerCourante(TNetBase *base, TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationMatiereMatiereGEP, base, rmmSuppression,
                                 NumeroCourantGenre(GenreRelationMatiereMatiereGEP, base), resultat, mode);
}

// Order has no effect on a count, hence index 0. Links are counted, not GEP subjects: one linked
// to two MEF counts twice.
std::uint32_t TRelationMatiereMEFGEP::NombreDEtablissement(TNetBase *base, std::uint32_t etablissement) {
  std::uint32_t nombre = 0;
  for (const auto &[n, l] : rmParIndex<TRmf>(Table(base), 0))
    if (TMatiereGEP::EstDEtablissement(base, l.MatiereGEP, etablissement)) ++nombre;
  return nombre;
}

bool TRelationMatiereMEFGEP::ParcourirDeMatiereGEP(TNetBase *base, std::uint32_t matiereGEP,
                                                   const std::function<bool(std::uint32_t)> &visiteur) {
  return ParcourirArticlesGenre(Table(base), ArticlesReferencantSelonIndex(Table(base), 3, "NumeroMatiere", matiereGEP),
                                visiteur, TableDuGenre(base, GenreMEFGEP.Nom), "NumeroMEF");
}

// Uses the non-unique index 4 and follows the link back to the GEP subject, under the field name
// "NumeroMatiere".
bool TRelationMatiereMEFGEP::ParcourirDeMEF(TNetBase *base, std::uint32_t mef,
                                            const std::function<bool(std::uint32_t)> &visiteur) {
  return ParcourirArticlesGenre(Table(base), ArticlesReferencantSelonIndex(Table(base), 4, "NumeroMEF", mef), visiteur,
                                TMatiereGEP::Table(base), "NumeroMatiere");
}

// Goes from the current subject to its GEP subjects through the first table, then walks the MEF
// links of these. The numbers are collected beforehand, so the second stage does not depend on the
// first table's state.
bool TRelationMatiereMEFGEP::ParcourirDeMatiereCourante(TNetBase *base,
                                                        const std::function<bool(std::uint32_t)> &visiteur) {
  TNetGenre *liens = TRelationMatiereMatiereGEP::Table(base);
  std::vector<std::uint32_t> matieresGEP;
  for (std::uint32_t n : TRelationMatiereMatiereGEP::RelationsDeMatiere(base, NumeroCourantGenre(GenreMatiere, base))) {
    TRmm l;
    if (TypeQo::LireArticle(liens->Curseur(), n, &l)) matieresGEP.push_back(l.MatiereGEP);
  }
  std::sort(matieresGEP.begin(), matieresGEP.end());
  // std::unique drops equal neighbours only, so the sort must come first: {15, 12, 15} becomes
  // {12, 15}, and a GEP subject's MEF links are walked once, in ascending order of GEP subject.
  matieresGEP.erase(std::unique(matieresGEP.begin(), matieresGEP.end()), matieresGEP.end());
  // A true answer ends the whole walk, not just the part for this GEP subject.
  for (std::uint32_t matiereGEP : matieresGEP)
    if (ParcourirDeMatiereGEP(base, matiereGEP, visiteur)) return true;
  return false;
}

std::string TRelationMatiereMEFGEP::DecrireCourant(TNetBase *base, std::uint64_t champs, std::string_view suffixe,
                                                   std::int32_t retrait) {
  return DecrireArticle(Table(base), NumeroCourantGenre(GenreRelationMatiereMEFGEP, base), champs, suffixe, retrait);
}

// The target is whichever link is current at the time of the call; a search such as Chercher sets
// it beforehand.
bool TRelationMatiereMEFGEP::SupprimerCourante(TNetBase *base, TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationMatiereMEFGEP, base, rmfSuppression,
                                 NumeroCourantGenre(GenreRelationMatiereMEFGEP, base), resultat, mode);
}

namespace {
// Common to the four duration changes below. The class must be one of the ModifierChamp rows of
// rmfOrdres, whose single value is parameter 0; the duration is passed on without a check here,
// even against the minimum or maximum.
bool rmfModifierDureeCourante(TNetBase *base, const char *classe, std::uint32_t duree, TResultatParCode **resultat,
                              std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationMatiereMEFGEP, base, classe,
                                 NumeroCourantGenre(GenreRelationMatiereMEFGEP, base), resultat, mode,
                                 [&](TOrdreDBReseauModal *o) { o->SetCardinal(0, duree); });
}
}  // namespace

// The class name alone decides which duration is changed, here and in the three that follow; it
// must match its row in rmfOrdres letter for letter.
bool TRelationMatiereMEFGEP::ModifierDureeServiceCourante(TNetBase *base, std::uint32_t duree,
                                                          TResultatParCode **resultat, std::uint8_t mode) {
  return rmfModifierDureeCourante(base, "TOrdreModifierDureeServiceRelationMatiereMEFGEP", duree, resultat, mode);
}
bool TRelationMatiereMEFGEP::ModifierDureeMinimumCourante(TNetBase *base, std::uint32_t duree,
                                                          TResultatParCode **resultat, std::uint8_t mode) {
  return rmfModifierDureeCourante(base, "TOrdreModifierDureeMinimumRelationMatiereMEFGEP", duree, resultat, mode);
}
bool TRelationMatiereMEFGEP::ModifierDureeMaximumCourante(TNetBase *base, std::uint32_t duree,
                                                          TResultatParCode **resultat, std::uint8_t mode) {
  return rmfModifierDureeCourante(base, "TOrdreModifierDureeMaximumRelationMatiereMEFGEP", duree, resultat, mode);
}
bool TRelationMatiereMEFGEP::ModifierDureeDedoubleeCourante(TNetBase *base, std::uint32_t duree,
                                                            TResultatParCode **resultat, std::uint8_t mode) {
  return rmfModifierDureeCourante(base, "TOrdreModifierDureeDedoubleeRelationMatiereMEFGEP", duree, resultat, mode);
}

}  // namespace brevanor
