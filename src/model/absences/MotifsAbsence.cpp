// The absence reasons: the kind's declaration with its older layouts, its fifteen default
// reasons, the orders whose rules are the kind's own (creation from parameters, protected
// labels, the status of one genre, the deletion with the reason's absences), the accessors,
// the procedures and the base's answers to IMotifsAbsence.
#include "model/absences/MotifsAbsence.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

using TMA = TypeMotifAbsence;

// Declares the reasons as tables of data that the generic order code reads, with handlers where
// the kind has rules of its own. A procedure makes an order by class name, fills its parameters by
// position and runs it; the handler named in maOrdres reads the same positions back. Creations
// nest: the default one runs TOrdreCreerMotifAbsence for a missing rank, which fills a record and
// runs the creation on model. Record accessors work on a copy read by maLire. These first values
// are positions in maChamps, so the two lists change together.
enum : std::uint8_t { maIdent, maCouleur, maStatuts, maLibelle, maStatutDEP, maDefaut, maStatutAncien };
// A field's place in this array is its number for the index, the dump, the creation parameters and
// the two offset tables of the older layouts. A field inserted in the middle shifts them all. On
// the network the label starts at 13 and StatutDEP at 39, which leaves 26 bytes for a text of 25.
constexpr std::array maChamps{
    ChampEntier("Ident", offsetof(TMA, Ident), 0),
    ChampEntier("CouleurMotif", offsetof(TMA, CouleurMotif), 4),
    ChampOctets("StatutMotif", offsetof(TMA, StatutMotif), 8, NombreGenresMotif),
    ChampTexte("Libelle", offsetof(TMA, Libelle), 13, LongueurLibelleMotifAbsence),
    ChampEntier("_StatutDEP", offsetof(TMA, StatutDEP), 39, 1),
    ChampEntier("_GenreDefaut", offsetof(TMA, GenreDefaut), 40, 1),  // named as the creation publishes it
    ChampEntier("StatutAncien", offsetof(TMA, StatutAncien), SansReseau, 1),
};
constexpr std::array<std::uint8_t, 1> maCle3{maLibelle};
// Index 3 is the label's. ChercherCle(3, ...) relies on it to find a label already taken, and
// NumerosSelonIndex(..., 3) to list the reasons in label order, so its number is part of the
// code's contract.
constexpr std::array maIndex{TIndexGenre{3, maCle3, true}};

// The position is the status value stored in the records: 0 is "Aucun", 4 is "Classe". A new
// status goes at the end, or the stored values change meaning.
constexpr TChaineDeRessource maStatutsTextes[] = {
    {"Type_StatutMotif_RS_SMAucun", "Aucun"},
    {"Type_StatutMotif_RS_Administratif", "Administratif"},
    {"Type_StatutMotif_RS_Personnel", "Personnel"},
    {"Type_StatutMotif_RS_Accompagnateur", "Accompagnateur"},
    {"Type_StatutMotif_RS_Classe", "Classe"},
};

// One default reason. Its rank is not a member: it is the row's position in maParDefaut plus one.
struct TMotifParDefaut {
  TChaineDeRessource Libelle;
  std::uint8_t Rouge, Vert, Bleu;
  std::uint8_t Statuts[NombreGenresMotif];
};
// Joins the common key prefix to the suffix by literal concatenation, so the suffix must be a
// string literal.
#define BV_MOTIF(suffixe, texte) \
  TChaineDeRessource { "Type_MotifAbsenceParDefaut_RS_MotifAbsenceParDefaut" suffixe, texte }
// The row order is stored data: GenreDefaut keeps the position plus one, so "Maladie" is 1 and
// "Stage" 15, and moving a row would give existing records another reason's rank. The statuses
// follow the genre order teacher, group, class, class part, room; {0, 4, 4, 4, 0} for "Stage"
// means it is not offered for teachers or rooms.
constexpr TMotifParDefaut maParDefaut[NombreMotifsParDefaut] = {
    {BV_MOTIF("Maladie", "Maladie"), 255, 255, 0, {2, 0, 0, 0, 0}},
    {BV_MOTIF("GardeEnfant", "Garde d'enfant"), 255, 0, 0, {2, 0, 0, 0, 0}},
    {BV_MOTIF("EvenementFamilial", "Evènement familial"), 128, 128, 255, {2, 0, 0, 0, 0}},
    {BV_MOTIF("ConvenancePersonnel", "Convenance personnelle"), 0, 0, 255, {2, 0, 0, 0, 0}},
    {BV_MOTIF("Examens", "Examens"), 0, 255, 64, {2, 0, 0, 0, 0}},
    {BV_MOTIF("Autres", "Autres"), 255, 128, 255, {2, 0, 0, 0, 0}},
    {BV_MOTIF("FormationEtConcours", "Formations et concours"), 0, 255, 255, {1, 0, 0, 0, 0}},
    {BV_MOTIF("Syndicat", "Syndicat"), 64, 128, 128, {1, 0, 0, 0, 0}},
    {BV_MOTIF("FunctionsElectives", "Fonctions électives"), 255, 128, 0, {1, 0, 0, 0, 0}},
    {BV_MOTIF("ReunionsInternes", "Réunions internes"), 128, 128, 0, {1, 0, 0, 0, 0}},
    {BV_MOTIF("SortiePedagogique", "Sortie pédagogique"), 128, 0, 128, {3, 4, 4, 4, 0}},
    {BV_MOTIF("ActiviteSportive", "Activité sportive"), 0, 128, 128, {3, 4, 4, 4, 0}},
    {BV_MOTIF("ActiviteCulturelle", "Activité culturelle"), 166, 202, 240, {3, 4, 4, 4, 0}},
    {BV_MOTIF("Metierama", "Métiérama"), 128, 0, 0, {3, 4, 4, 4, 0}},
    {BV_MOTIF("Stage", "Stage"), 255, 0, 255, {0, 4, 4, 4, 0}},
};
#undef BV_MOTIF

std::uint32_t maCouleurParDefaut(const TMotifParDefaut& d) {
  // Packs red in the low byte. For 255, 128, 0 this gives 255 + 128 * 256 = 33023, which is
  // 0x0080FF.
  return d.Rouge | (static_cast<std::uint32_t>(d.Vert) << 8) | (static_cast<std::uint32_t>(d.Bleu) << 16);
}

// The status texts of the teacher and class genres, one after the other.
std::string maTexteStatuts(TNetGenre*, const void* article) {
  const auto* m = static_cast<const TMA*>(article);
  return "StatutMotif Professeur = " + TexteStatutMotif(m->StatutMotif[0]) +
         ";StatutMotif Classe = " + TexteStatutMotif(m->StatutMotif[2]) + ";";
}
// Narrows the value to the byte TexteStatutDEP takes; the field is one byte wide, so nothing is
// lost.
std::string maTexteDEP(std::uint32_t v) { return TexteStatutDEP(static_cast<std::uint8_t>(v)); }
// The statuses use TexteArticle, which receives the whole record, because their text is made from
// two bytes of the array; StatutDEP needs no more than its own value.
constexpr std::array maDump{
    TElementDump{"CouleurMotif = %8x;", maCouleur},
    TElementDump{.Format = "%s", .Champ = maStatuts, .TexteArticle = &maTexteStatuts},
    TElementDump{.Format = "StatutDEP = %s;", .Champ = maStatutDEP, .Texte = &maTexteDEP},
    TElementDump{"Libelle = '%s';", maLibelle},
};

// The older layouts held one status byte, the teacher's less one, and no default rank: the
// rank is the default reason's whose text the label is.
void maCompleterAncien(void* memoire) {
  auto* m = static_cast<TMA*>(memoire);
  // The older layouts carry no status array, so the genres other than the teacher must be set to
  // 0, "not offered".
  std::memset(m->StatutMotif, 0, sizeof m->StatutMotif);
  // The old byte had no value for "Aucun": an old 0 becomes 1, "Administratif", and an old 1
  // becomes 2, "Personnel".
  m->StatutMotif[0] = static_cast<std::uint8_t>(m->StatutAncien + 1);
  m->StatutAncien = 0;
  // The label must already be loaded at this point. A label that matches no default text gives 0,
  // the mark of a user's reason.
  m->GenreDefaut = RangMotifParDefaut(LireTexteCourt(&m->Libelle));
}
// One offset per field in the order of maChamps, with -1 for a field the layout does not hold.
// StatutAncien is read from byte 8, between the colour and the label.
constexpr std::array<std::int32_t, 7> maDecalages1300{0, 4, -1, 9, -1, -1, 8};
// Differs from the previous table in one entry: StatutDEP is present at byte 35, just after the
// label's 26 bytes from 9 to 34.
constexpr std::array<std::int32_t, 7> maDecalages1400{0, 4, -1, 9, 35, -1, 8};
// Both layouts are 36 bytes long and end with the same completion, which works out the statuses
// and the rank that neither of them holds.
constexpr std::array maAnciennes{
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 36, .Decalages = maDecalages1300,
                   .Completer = &maCompleterAncien},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 36, .Decalages = maDecalages1400,
                   .Completer = &maCompleterAncien},
};

// Reads the record into a local copy instead of the table's own article. A record that cannot be
// read counts as not being a default one.
bool maEstParDefaut(TNetGenre* t, std::uint32_t n) {
  TMA m;
  return t != nullptr && t->Curseur() != nullptr && TypeQo::LireArticle(t->Curseur(), n, &m) && m.GenreDefaut != 0;
}
constexpr std::array<const char*, 1> maChampsAbsence{"Motif"};
// Two ways to answer a reference flag: the first asks a function about the record itself, the
// second looks for the reason's number in the Motif field of ABSENCE.
constexpr std::array maUtilisations{
    TUtilisationGenre{.Demande = RefMotifParDefaut, .Utilise = &maEstParDefaut},
    TUtilisationGenre{.Demande = RefMotifUtilise, .Genre = "ABSENCE", .Champs = maChampsAbsence},
};
// The absences go through their own deletion order, not by a bare removal of records. That order
// runs TOrdreSupprimerAbsence on its absences, which gives back the courses they had cancelled.
constexpr std::array maCascades{
    TCascadeGenre{"ABSENCE", "Motif", "TOrdreSupprimerTableauDeAbsences", ValeurCascade::Suppression},
};

// A table without a cursor is treated as no table, so the handlers test one pointer and then raise
// their own code.
TNetGenre* maTable(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}
// The cast is unchecked: call it just from the handlers of orders that act on one target record.
std::uint32_t maCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

// The ranks without their reason, in rank order, each created by TOrdreCreerMotifAbsence in the
// order's mode; failures under (58, 7, none).
TResultat* maCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = maTable(o);
  if (t == nullptr) return nullptr;
  TResultatParCode* cumul = nullptr;
  for (std::uint8_t rang = 1; rang <= NombreMotifsParDefaut; ++rang) {
    // A rank already present is skipped, so running the order again adds only what is missing. The
    // test is on the rank, not on the label.
    if (ExisteMotifParDefaut(o->Base(), rang)) continue;
    const TMotifParDefaut& d = maParDefaut[rang - 1];
    const TPositionGardee garde(t);
    TOrdreDBReseauModal* creation = CreerOrdreGenre(GenreMotifAbsence, "TOrdreCreerMotifAbsence", t, o->GetMode());
    if (creation == nullptr) continue;
    // Parameters 0 to 2 follow maCreation and 3 to 7 follow maStatutsCreation; maCreer reads them
    // back by the same numbers.
    creation->SetCardinal(0, maCouleurParDefaut(d));
    creation->SetChaine(1, TexteRessource(d.Libelle));
    creation->SetCardinal(2, rang);
    for (std::int32_t g = 0; g < NombreGenresMotif; ++g) creation->SetCardinal(3 + g, d.Statuts[g]);
    TResultatParCode* r = nullptr;
    // A refused reason does not stop the loop: its result joins cumul and the next rank is tried.
    // In the other case the result is freed here.
    if (!ExecuterCreationGenre(creation, &r) && r != nullptr)
      (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleMotifAbsence, 7, NumeroAucun);
    else
      Liberer(r);
  }
  return cumul;
}

// The record the parameters give (colour, label cut to its width, rank, the five statuses),
// created by the creation on model run in place; its number is the order's.
TResultat* maCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Reset first, so that a creation refused further down leaves 0 and not an earlier number.
  c->SetNumeroCree(0);
  return o->TraiterForme(ModuleMotifAbsence, 5, NumeroAucun, [&] {
    TNetGenre* t = maTable(o);
    if (t == nullptr) LeverErreurParCode(5, NumeroAucun);
    o->ControlerConversion();
    TMA m;
    m.CouleurMotif = o->GetCardinal(0);
    // The cut comes before the search on the key, so uniqueness is judged on the label as it will
    // be stored: two long labels that differ only past the width count as the same.
    EcrireTexteCourt(&m.Libelle, LongueurLibelleMotifAbsence, o->GetChaine(1));
    m.GenreDefaut = static_cast<std::uint8_t>(o->GetCardinal(2));
    for (std::int32_t g = 0; g < NombreGenresMotif; ++g)
      m.StatutMotif[g] = static_cast<std::uint8_t>(o->GetCardinal(3 + g));
    // Error 37 carries the number of the reason that already has the label, not that of the
    // order's target.
    if (const std::uint32_t existant = t->ChercherCle(3, &m); existant != 0) LeverErreurParCode(37, existant);
    // The dynamic_cast covers two failures with one test: no order made, or an order that is not a
    // creation.
    auto* surModele = dynamic_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(GenreMotifAbsence, "TOrdreCreerMotifAbsenceSurModele", t, o->GetMode()));
    if (surModele == nullptr) LeverErreurParCode(5, NumeroAucun);
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&m);
    // The model travels as the raw bytes of the whole record; the members not set above keep their
    // zero defaults.
    surModele->Modele.assign(octets, octets + sizeof m);
    c->SetNumeroCree(surModele->ExecuterEnLocal(1));
  });
}

// Missing 3; a default reason unforced 38; its absences go (in the order's mode); the record.
TResultat* maSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = maCible(o);
  return o->TraiterForme(ModuleMotifAbsence, 9, n, [&] {
    TNetGenre* t = maTable(o);
    if (t == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    // Parameter 0 is the force flag set by SupprimerMotifAbsence. The refusal comes before the
    // cascade, so a protected reason keeps its absences.
    if (!o->GetBooleen(0) && maEstParDefaut(t, n)) LeverErreurParCode(38, n);
    // Runs before the AvecEcriture test, so a refusal met among the absences also shows when the
    // order does not write.
    ExecuterCascadesGenre(o, n);
    if (!o->AvecEcriture()) return;
    // The cascade has run other orders since the first positioning, so the reason is made current
    // again just before it is deleted.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// A default reason keeps its label (8, even to the same one); then the generic field change.
TResultat* maModifierLibelle(TOrdreDBReseauModal* o) {
  const std::uint32_t n = maCible(o);
  // This first pass writes nothing: it looks for a refusal and returns it. Without one, the change
  // itself is left to the row's generic form below.
  if (TResultat* r = o->TraiterForme(ModuleMotifAbsence, 4, n, [&] {
        TNetGenre* t = maTable(o);
        if (t == nullptr) LeverErreurParCode(3, n);
        o->AllerAExistant(n);
        if (maEstParDefaut(t, n)) LeverErreurParCode(8, n);
      }))
    return r;
  return static_cast<TOrdreGenreUnitaire*>(o)->TraiterSelonForme();
}

// The status of one genre: missing 3; a genre beyond the five 4, nothing written.
TResultat* maModifierStatutDeGenre(TOrdreDBReseauModal* o) {
  const std::uint32_t n = maCible(o);
  return o->TraiterForme(ModuleMotifAbsence, 4, n, [&] {
    TNetGenre* t = maTable(o);
    if (t == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    const std::uint32_t genre = o->GetCardinal(0);
    // The value is unsigned, so one bound is enough: 4 is the last genre accepted and 5 is
    // refused. The test protects the array index below and comes before the write test, so it also
    // applies when nothing is written.
    if (genre >= NombreGenresMotif) LeverErreurParCode(4, n);
    if (!o->AvecEcriture()) return;
    TMA m;
    // The whole record is copied out and back with one status byte changed, so the four other
    // genres keep theirs.
    std::memcpy(&m, t->Article(), sizeof m);
    m.StatutMotif[genre] = static_cast<std::uint8_t>(o->GetCardinal(1));
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireModification(n);
  });
}

// One parameter per genre in genre order, numbered 3 to 7 because the three fields of maCreation
// come first.
constexpr TProprieteDeclaree maStatutsCreation[] = {
    {"_StatutMotifProfesseur", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_StatutMotifGroupe", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_StatutMotifClasse", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_StatutMotifPartieDeClasse", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_StatutMotifSalle", "CARDINAL", tkInteger, nullptr, true, -1}};
// Parameter 0 is the genre and parameter 1 its new status, as maModifierStatutDeGenre reads them.
constexpr TProprieteDeclaree maStatutGenre[] = {{"_Genre", "CARDINAL", tkInteger, nullptr, true, -1},
                                                {"_StatutMotif", "CARDINAL", tkInteger, nullptr, true, -1}};
// This order gives the creation's parameter numbers: 0 the colour, 1 the label, 2 the default
// rank.
constexpr std::array<std::uint8_t, 3> maCreation{maCouleur, maLibelle, maDefaut};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> maC{maChamps};
// The class names are the lookup keys used by the procedures below and by the nested orders, so a
// renamed row must be renamed there too. A row with a handler runs it; a row without one is
// carried out by its form.
constinit const TClasseOrdreGenre maOrdres[] = {
    {"TOrdreCreerMotifAbsenceParDefaut", &GenreMotifAbsence, maC, F::ParDefaut, -1, nullptr, nullptr, {},
     &maCreerParDefaut},
    {"TOrdreCreerMotifAbsenceSurModele", &GenreMotifAbsence, maC, F::CreerSurModele},
    {"TOrdreCreerMotifAbsence", &GenreMotifAbsence, maC, F::Creer, -1, nullptr, nullptr, maCreation, &maCreer,
     maStatutsCreation},
    {"TOrdreSupprimerMotifAbsence", &GenreMotifAbsence, maC, F::Supprimer, -1, nullptr, nullptr, {}, &maSupprimer},
    {"TOrdreModifierCouleurMotifMotifAbsence", &GenreMotifAbsence, maC, F::ModifierChamp, maCouleur,
     "CouleurMotif"},
    {"TOrdreModifierStatutMotifDeGenreMotifAbsence", &GenreMotifAbsence, maC, F::Unitaire, -1, nullptr, nullptr, {},
     &maModifierStatutDeGenre, maStatutGenre},
    {"TOrdreModifierStatutDEPMotifAbsence", &GenreMotifAbsence, maC, F::ModifierChamp, maStatutDEP, "_StatutDEP"},
    {"TOrdreModifierLibelleMotifAbsence", &GenreMotifAbsence, maC, F::ModifierChamp, maLibelle, "Libelle",
     nullptr, {}, &maModifierLibelle},
};

// The base's reasons as the parameter and absence windows ask them.
class TMotifsAbsenceBase : public IMotifsAbsence {
 public:
  explicit TMotifsAbsenceBase(TNetBase* base) : Base(base) {}
  bool Existe(std::uint32_t motif) const override { return MotifAbsenceExiste(Base, motif); }
  Type_StatutMotif Statut(std::uint32_t motif, std::uint8_t genre) const override {
    return static_cast<Type_StatutMotif>(StatutMotifPourGenre(Base, motif, genre));
  }
  std::uint32_t Couleur(std::uint32_t motif) const override { return CouleurMotifAbsence(Base, motif); }
  std::string Libelle(std::uint32_t motif) const override { return LibelleMotifAbsence(Base, motif); }
  // A missing reason has status 0, so it concerns no genre.
  bool ConcerneGenre(std::uint32_t motif, std::uint8_t genre) const override {
    return StatutMotifPourGenre(Base, motif, genre) != smAucun;
  }
  std::vector<std::uint32_t> MotifsParLibelle() const override {
    return NumerosSelonIndex(TableMotifAbsence(Base), 3);
  }
  // The window learns whether the change was made but not why it failed: the error result is freed
  // here.
  bool ModifierStatut(std::uint32_t motif, std::uint8_t genre, Type_StatutMotif statut) override {
    TResultatParCode* r = nullptr;
    const bool fait = ModifierStatutMotifDeGenreDuMotif(Base, motif, genre, statut, &r);
    Liberer(r);
    return fait;
  }

 private:
  TNetBase* Base;
};

using TExtensionMotifs = TEtatsParBase<std::unique_ptr<TMotifsAbsenceBase>>;
// The address serves as the key in the context; the value plays no part.
const char cleExtensionMotifs = 0;

// Does nothing for a table without a base or a base without a context.
void maApresDeclaration(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& motifs = TExtensionMotifs::Obtenir(contexte, &cleExtensionMotifs, base->GetNumero());
  // The extension owns the object and the service is installed as a bare pointer to it. Replacing
  // the object on a second declaration destroys the old one, so the new pointer must be installed
  // straight after.
  motifs = std::make_unique<TMotifsAbsenceBase>(base);
  InstallerMotifsAbsence(contexte, base->GetNumero(), motifs.get());
}

// The common gate of the accessors: no table, number 0 and a missing record all give false.
// Callers may use m only after true.
bool maLire(TNetBase* base, std::uint32_t numero, TMA& m) {
  TNetGenre* t = TableMotifAbsence(base);
  return t != nullptr && t->Curseur() != nullptr && numero != 0 && t->Existe(numero) &&
         TypeQo::LireArticle(t->Curseur(), numero, &m);
}

}  // namespace

// The constinit makes the declaration ready before any dynamic initialisation runs. The order rows
// above can point to it because the header declares it extern.
constinit const TGenreTable GenreMotifAbsence{
    .Nom = "MOTIFABSENCE",
    .ClasseTable = "TNetMotifAbsence",
    .Module = ModuleMotifAbsence,
    .TailleMemoire = sizeof(TMA),
    .TailleReseau = TailleReseauMotifAbsence,
    .Champs = maChamps,
    .Index = maIndex,
    .ChampLibelle = maLibelle,
    .Dump = maDump,
    .Anciennes = maAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = maOrdres,
    .ApresDeclaration = &maApresDeclaration,
    .DefautsALaCreation = true,
    .Cascades = maCascades,
    .Utilisations = maUtilisations,
    .CodeCleModification = 4,
};

void InitialiserMotifsAbsence() { (void)EnregistrerGenre(GenreMotifAbsence); }

TNetGenre* TableMotifAbsence(TNetBase* base) { return TableDuGenre(base, GenreMotifAbsence); }

bool LireMotifAbsence(TNetBase* base, std::uint32_t numero, TypeMotifAbsence& sortie) {
  return maLire(base, numero, sortie);
}
bool MotifAbsenceExiste(TNetBase* base, std::uint32_t numero) {
  return ExisteDansGenre(base, GenreMotifAbsence.Nom, numero);
}
// The genre is tested before the array is indexed. A 0 does not tell a missing reason from one
// that is not offered.
std::uint8_t StatutMotifPourGenre(TNetBase* base, std::uint32_t numero, std::uint8_t genre) {
  TMA m;
  return genre < NombreGenresMotif && maLire(base, numero, m) ? m.StatutMotif[genre] : 0;
}
std::string TexteStatutMotif(std::uint8_t statut) {
  return statut < std::size(maStatutsTextes) ? TexteRessource(maStatutsTextes[statut]) : std::string("??");
}
std::string TexteStatutMotifPourGenre(TNetBase* base, std::uint32_t numero, std::uint8_t genre) {
  return TexteStatutMotif(StatutMotifPourGenre(base, numero, genre));
}
std::string TexteStatutDEP(std::uint8_t statut) {
  // These texts are fixed literals, unlike the statuses of maStatutsTextes, which go through
  // TexteRessource.
  static constexpr const char* textes[] = {"Aucun", "FormationContinue", "Système éducatif", "Raison individuelle"};
  return statut < std::size(textes) ? std::string(textes[statut]) : std::string("??");
}
std::optional<std::uint32_t> NiemeMotifPourGenre(TNetBase* base, std::uint8_t genre, std::uint32_t rang) {
  // Without this test the decrement below would wrap 0 round to the largest value.
  if (rang == 0) return std::nullopt;
  // The rank goes down only on a reason offered for the genre. With statuses 0, 2, 1 in label
  // order and rank 2, the first is passed over, the second brings the rank to 1 and the third to
  // 0, so the third is returned.
  for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 3))
    if (StatutMotifPourGenre(base, n, genre) != 0 && --rang == 0) return n;
  return std::nullopt;
}
// Reads the records one after the other until the rank is met. Rank 0 is refused because it marks
// the user's reasons and would match the first of them.
bool ExisteMotifParDefaut(TNetBase* base, std::uint8_t rang) {
  TNetGenre* t = TableMotifAbsence(base);
  if (t == nullptr || rang == 0) return false;
  for (std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TMA m;
    if (maLire(base, n, m) && m.GenreDefaut == rang) return true;
  }
  return false;
}
std::uint8_t GenresAvecStatut(const TypeMotifAbsence& motif) {
  std::uint8_t genres = 0;
  // Statuses {3, 4, 4, 4, 0} give 1 + 2 + 4 + 8 = 15, and {0, 4, 4, 4, 0} give 14.
  for (std::uint8_t g = 0; g < NombreGenresMotif; ++g)
    if (motif.StatutMotif[g] != 0) genres |= static_cast<std::uint8_t>(1u << g);
  return genres;
}
std::string LibelleMotifAbsence(TNetBase* base, std::uint32_t numero) {
  TMA m;
  return maLire(base, numero, m) ? LireTexteCourt(&m.Libelle) : std::string();
}
// A missing reason gives 0, which is also the value of black.
std::uint32_t CouleurMotifAbsence(TNetBase* base, std::uint32_t numero) {
  TMA m;
  return maLire(base, numero, m) ? m.CouleurMotif : 0;
}
std::uint32_t IdentMotifAbsence(TNetBase* base, std::uint32_t numero) {
  TMA m;
  return maLire(base, numero, m) ? m.Ident : 0;
}
std::uint32_t NumeroMotifAbsenceDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(TableMotifAbsence(base), ident);
}
// The comparison is with the text TexteRessource gives at the time of the call, not with the
// literal of the table. The first match wins and its position plus one is the rank.
std::uint8_t RangMotifParDefaut(std::string_view libelle) {
  for (std::uint8_t i = 0; i < NombreMotifsParDefaut; ++i)
    if (platform::ComparerTexteLocale(libelle, TexteRessource(maParDefaut[i].Libelle)) == 0)
      return static_cast<std::uint8_t>(i + 1);
  return 0;
}
// Unlike the accessors, this moves the table. The label is cut as in the creation, so an overlong
// label finds the reason stored under its cut form.
bool ChercherMotifParLibelle(TNetBase* base, std::string_view libelle) {
  TNetGenre* t = TableMotifAbsence(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TMA cle;
  EcrireTexteCourt(&cle.Libelle, LongueurLibelleMotifAbsence, libelle);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}
std::uint32_t EtatMotifAbsence(TNetBase* base, std::uint32_t numero, std::uint32_t drapeaux) {
  return UtilisationsGenre(TableMotifAbsence(base), numero, drapeaux);
}
std::uint32_t DernierEtatMotifAbsence(TNetBase* base) { return DerniereUtilisationGenre(TableMotifAbsence(base)); }

bool CreerMotifsAbsenceParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreGenreDeBase(GenreMotifAbsence, base, "TOrdreCreerMotifAbsenceParDefaut", mode),
                            resultat);
}
bool CreerMotifAbsenceSurModele(TNetBase* base, const TypeMotifAbsence& modele, TResultatParCode** resultat,
                                std::uint8_t mode) {
  return CreerSurModeleGenre(GenreMotifAbsence, base, "TOrdreCreerMotifAbsenceSurModele", &modele, resultat, mode);
}
bool CreerMotifAbsence(TNetBase* base, std::string_view libelle, std::uint32_t couleur,
                       const std::uint8_t (&statuts)[NombreGenresMotif], std::uint8_t genreDefaut,
                       TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreMotifAbsence, base, "TOrdreCreerMotifAbsence", mode);
  if (o != nullptr) {
    o->SetCardinal(0, couleur);
    o->SetChaine(1, std::string(libelle));
    o->SetCardinal(2, genreDefaut);
    for (std::int32_t g = 0; g < NombreGenresMotif; ++g) o->SetCardinal(3 + g, statuts[g]);
  }
  // Mode 1 takes the plain run; the run for creations, which leaves the new reason current, serves
  // the other modes.
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}
bool SupprimerMotifAbsence(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                           std::uint8_t mode) {
  // The lambda fills the order's own parameters; here the force flag is parameter 0, which
  // maSupprimer reads.
  return ExecuterSurArticleGenre(GenreMotifAbsence, base, "TOrdreSupprimerMotifAbsence", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}
bool ModifierCouleurMotifAbsence(TNetBase* base, std::uint32_t numero, std::uint32_t couleur,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMotifAbsence, base, "TOrdreModifierCouleurMotifMotifAbsence", numero, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, couleur); });
}
bool ModifierStatutMotifDeGenreDuMotif(TNetBase* base, std::uint32_t numero, std::uint8_t genre, std::uint8_t statut,
                                       TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMotifAbsence, base, "TOrdreModifierStatutMotifDeGenreMotifAbsence", numero,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, genre);
                                   o->SetCardinal(1, statut);
                                 });
}
bool ModifierStatutDEPMotifAbsence(TNetBase* base, std::uint32_t numero, std::uint8_t statut,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMotifAbsence, base, "TOrdreModifierStatutDEPMotifAbsence", numero, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, statut); });
}
bool ModifierLibelleMotifAbsence(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMotifAbsence, base, "TOrdreModifierLibelleMotifAbsence", numero, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetChaine(0, std::string(libelle)); });
}

}  // namespace brevanor
