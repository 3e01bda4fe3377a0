// The GEP-teacher kind: its declaration (older layouts on four numbers, checks, dump, order rows),
// the creation's checks, the deletion with what names the teacher, the reference orders, the
// read of an older layout, the merge, the accessors and the procedures.
#include "model/administration/ProfesseursGEP.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <set>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TPg = TypeProfesseurGEP;
using F = FormeOrdre;

// Positions in pgChamps, in the same order. The keys, the older layouts, the dump, the checks and
// the order rows refer to fields through these numbers, so a field added or moved here must be
// added or moved in pgChamps and in the three offset arrays too.
enum : std::uint8_t {
  pgIdent,
  pgIndividu,
  pgDiscipline,
  pgNom,
  pgPrenom,
  pgAbreviation,
  pgSexe,
  pgTraite,
  pgEtablissement,
  pgTypeRessource,
  pgFonction,
  pgFormeLue,
  pgNombreChamps
};

constexpr const char* pgSuppression = "TOrdreSupprimerProfesseurGEP";

// Each row ties a member of the record to its offset in the network form. A text takes one byte
// more than its length: Nom at 20 with 30 characters ends at 51, where Prenom starts, and Prenom
// with 16 ends at 68, where Abreviation starts. FormeLue has no network offset: it exists in
// memory only and tells how the record was read.
constexpr std::array<TChampGenre, pgNombreChamps> pgChamps{
    ChampEntier("Ident", offsetof(TPg, Ident), 0),
    ChampTexte("NumeroIndividu", offsetof(TPg, NumeroIndividu), 4, 10),
    ChampReference("NumeroDiscipline", offsetof(TPg, DisciplineGEP), 16, "DISCIPLINEGEP", "Discipline inexistante", 84),
    ChampTexte("Nom", offsetof(TPg, Nom), 20, 30),
    ChampTexte("Prenom", offsetof(TPg, Prenom), 51, 16),
    ChampTexte("Abreviation", offsetof(TPg, Abreviation), 68, 5),
    ChampEntier("Sexe", offsetof(TPg, Sexe), 76),
    ChampEntier("Traite", offsetof(TPg, Traite), 80, 1),
    ChampReferenceObligatoire("NumeroEtablissement", offsetof(TPg, Etablissement), 84, "ETABLISSEMENT",
                              "Etablissement Inexistant", 99),
    ChampEntier("TypeRessourceProf", offsetof(TPg, TypeRessourceProf), 88, 1),
    ChampTexte("Fonction", offsetof(TPg, Fonction), 89, 50),
    ChampEntier("FormeLue", offsetof(TPg, FormeLue), SansReseau),
};
// Establishment first, then name and first name: the teachers of one establishment stand together,
// sorted by name, which ParcourirDEtablissement and NombreHomonymes rely on.
constexpr std::array<std::uint8_t, 3> pgCle3{pgEtablissement, pgNom, pgPrenom};
constexpr std::array<std::uint8_t, 2> pgCle4{pgEtablissement, pgIndividu};
constexpr std::array<std::uint8_t, 1> pgCle5{pgPrenom};
// The numbers 3 and 4 are written out in the searches further down, so renumbering an index means
// changing these calls as well. Index 4 identifies a teacher by establishment and individual;
// index 3 admits several teachers of the same name.
constexpr std::array pgIndex{TIndexGenre{3, pgCle3, false}, TIndexGenre{4, pgCle4, true},
                             TIndexGenre{5, pgCle5, false}};

// Before 11 (the major only) 84 bytes without establishment; before 11.0.2.0 88 bytes without
// resource type; before 11.0.5.0 92 bytes without function.
constexpr std::array<std::int32_t, pgNombreChamps> pgDecalages1100{0, 4, 16, 20, 51, 68, 76, 80, -1, -1, -1, -1};
// An offset of -1 marks a field the layout lacks; the last entry is FormeLue, absent from all
// three. The establishment at 84 takes 4 bytes, which gives the 88 of this layout.
constexpr std::array<std::int32_t, pgNombreChamps> pgDecalages1102{0, 4, 16, 20, 51, 68, 76, 80, 84, -1, -1, -1};
constexpr std::array<std::int32_t, pgNombreChamps> pgDecalages1105{0, 4, 16, 20, 51, 68, 76, 80, 84, 88, -1, -1};
void pgCompleter1100(void* m) { static_cast<TPg*>(m)->FormeLue = 1100; }
constexpr std::array pgAnciennes{
    TFormeAncienne{.VersionBorne = 1100,
                   .TailleReseau = 84,
                   .Decalages = pgDecalages1100,
                   .Completer = &pgCompleter1100,
                   .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1100,
                   .TailleReseau = 88,
                   .Decalages = pgDecalages1102,
                   .ReleaseBorne = 2,
                   .NombresCompares = 4},
    TFormeAncienne{.VersionBorne = 1100,
                   .TailleReseau = 92,
                   .Decalages = pgDecalages1105,
                   .ReleaseBorne = 5,
                   .NombresCompares = 4},
};

const TPg& pgArticle(const void* a) { return *static_cast<const TPg*>(a); }
std::string pgNomEtablissement(TNetGenre* table, const void* article) {
  return TEtablissement::GetNom(table->GetBase(), pgArticle(article).Etablissement);
}
std::string pgDecimal(std::uint32_t v) { return std::to_string(v); }
// A value other than 0 or 1 gives an empty text. TypeRessourceEnTexte repeats this mapping for the
// accessors, so a new resource type must be added in both places.
std::string pgTexteTypeRessource(std::uint32_t v) { return v == 0 ? "epp" : v == 1 ? "local" : ""; }

constexpr std::array pgDump{
    TElementDump{"NumeroIndividu = '%s';", pgIndividu},
    TElementDump{.Format = "DisciplineGEP = %d;", .Champ = pgDiscipline, .ChampsImbriques = 0x18},
    TElementDump{"Nom = '%s';", pgNom},
    TElementDump{"Prenom = '%s';", pgPrenom},
    TElementDump{"Abreviation = '%s';", pgAbreviation},
    TElementDump{.Format = "Sexe = %s;", .Champ = pgSexe, .Texte = &pgDecimal},
    TElementDump{.Format = "Traite = %s;", .Champ = pgTraite, .Texte = &MotBooleenDump},
    TElementDump{.Format = "Etablissement = %s", .Champ = pgEtablissement, .TexteArticle = &pgNomEtablissement},
    TElementDump{.Format = "TypeRessourceProf = %s;", .Champ = pgTypeRessource, .Texte = &pgTexteTypeRessource},
    TElementDump{"Fonction = %s;", pgFonction},
};

bool pgEtablissementCorrect(TNetGenre* table, const void* a) {
  return TEtablissement::Existe(table->GetBase(), pgArticle(a).Etablissement);
}
// Moves the teacher to the principal establishment through the ordinary order. A failure is freed
// and not reported from here; the teacher then keeps the establishment it had.
void pgCorrigerEtablissement(TNetGenre* table, std::uint32_t numero) {
  TResultatParCode* r = nullptr;
  (void)TProfesseurGEP::ModifierEtablissement(table->GetBase(), numero,
                                              TEtablissement::NumeroPrincipal(table->GetBase()), &r, 0);
  Liberer(r);
}
// Sets the same slot that pgSupprimer reads, so a deletion made by a check also takes the
// teacher's links to the base's teachers with it.
void pgPreparerSuppression(TOrdreDBReseauModal* o) { o->SetBooleen(1, true); }

// The discipline has no Correct or Corriger of its own and is mended by the order named in its
// row. The establishment needs both functions, since its correction is a move to the principal
// establishment.
constexpr std::array pgVerificateurs{
    TVerificateurGenre{.Champ = pgDiscipline,
                       .Message = "NumeroDiscipline",
                       .ClasseCorrection = "TOrdreModifierDisciplineGEPProfesseurGEP",
                       .TexteCorrection = "Correction NumeroDiscipline pour le ProfesseurGEP ",
                       .ClasseSuppression = pgSuppression,
                       .PreparerSuppression = &pgPreparerSuppression},
    TVerificateurGenre{.Champ = pgEtablissement,
                       .Message = "NumeroEtablissement",
                       .Correct = &pgEtablissementCorrect,
                       .Corriger = &pgCorrigerEtablissement,
                       .TexteCorrection = "Correction NumeroEtablissement pour le ProfesseurGEP ",
                       .ClasseSuppression = pgSuppression,
                       .PreparerSuppression = &pgPreparerSuppression},
};

void pgInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  *static_cast<TPg*>(modele) = TProfesseurGEP::InitialiserArticle(o != nullptr ? o->Base() : nullptr);
}


// A discipline missing 84, the establishment 99 (0 included), a conversion 11; then the generic
// creation (the same individual in the establishment 37, the record 5).
TResultat* pgCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // A model whose size is not that of the record is not copied; the checks below then run on a
  // record with default values.
  TPg p;
  if (c->Modele.size() == sizeof p) std::memcpy(&p, c->Modele.data(), sizeof p);
  // The checks come before the generic creation, so a bad reference is refused before the record
  // is handled at all. LeverErreurParCode leaves the block by raising; an answer that is not null
  // ends the order here, and null lets the creation go on.
  if (TResultat* r = o->TraiterForme(ModuleProfesseurGEP, 5, NumeroAucun, [&] {
        // Discipline 0 means none and is accepted. The establishment gets no such exception, so a
        // model must name one that exists.
        if (p.DisciplineGEP != 0 && !ExisteDansGenre(o->Base(), "DISCIPLINEGEP", p.DisciplineGEP))
          LeverErreurParCode(84, p.DisciplineGEP);
        if (!TEtablissement::Existe(o->Base(), p.Etablissement)) LeverErreurParCode(99, p.Etablissement);
        o->ControlerConversion();
      }))
    return r;
  return c->TraiterSelonForme();
}

// Missing 3; its divisions lose it as principal teacher, its links to the base's teachers go
// when asked, its GEP services go, each in the order's mode; then, unless checking only, the
// record. A refused step refuses the deletion (9).
TResultat* pgSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  // Slot 1 holds the caller's choice about the links to the base's teachers;
  // TProfesseurGEP::Supprimer and pgPreparerSuppression set the same slot.
  const bool liens = o->GetBooleen(1);
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleProfesseurGEP, 9, n, [&] {
    o->AllerAExistant(n);
    // Evaluated anew for each table, right before the step that uses it, so each list reflects
    // what the earlier steps have done.
    const auto nommant = [&](const char* table) {
      return ArticlesNommant(TableDuGenre(base, table), "PROFESSEURGEP", n);
    };
    // The divisions survive: they are given 0 in place of this teacher. The links and the services
    // further down are deleted instead. This has to happen while the record still exists, or the
    // tables would name a teacher that is gone.
    ExecuterSurReferencants(
        o, "DIVISIONGEP", "TOrdreModifierProfesseurGEPTableauDivisionsGEP", nommant("DIVISIONGEP"),
        [](TOrdreDBReseauModal* e) { e->SetCardinal(0, 0); }, 9, n);
    // When the links are not asked for, this step is skipped and the links are left untouched by
    // this order.
    if (liens)
      ExecuterSurReferencants(o, "RELATIONPROFESSEURPROFESSEURGEP",
                              "TOrdreSupprimerTableauDeRelationsProfesseurProfesseurGEP",
                              nommant("RELATIONPROFESSEURPROFESSEURGEP"), {}, 9, n);
    ExecuterSurReferencants(o, "SERVICEGEP", "TOrdreSupprimerTableauDeServicesGEP", nommant("SERVICEGEP"), {}, 9, n);
    // In a checking mode the steps above have reported their refusals and the order ends without
    // touching the record.
    if (!o->AvecEcriture()) return;
    // Orders on other tables have run since the first positioning, so the record is made current
    // again just before it is deleted.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// A reference field's order, the kind's generic one.
TResultat* pgModifierReference(TOrdreDBReseauModal* o) { return ModifierReferenceGenre(o, ModuleProfesseurGEP, pgChamps); }

// A null result is an order without error: the creation of default teachers exists as a class but
// adds no record.
TResultat* pgParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// Receives the offsets of FormeLue and of the establishment, so the shared helper can tell a
// record read from the 84-byte form, marked 1100 by pgCompleter1100, and give it the principal
// establishment.
TResultat* pgApresLecture(TNetGenre* table, std::uint32_t numero) {
  return TEtablissement::VersPrincipalApresLecture(table, numero, offsetof(TPg, FormeLue),
                                                   offsetof(TPg, Etablissement));
}

// One source GEP teacher: its establishment translated (none: left out), its discipline (none:
// left out of a conversion, else no discipline); found again by (establishment, individual),
// else created; the correspondence recorded.
TResultat* pgFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TPg p;
  std::memcpy(&p, source, sizeof p);
  // The number in the source base is read from the source's cursor; it is needed at the end to
  // record which target stands for it.
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Position, Ident and FormeLue describe the record in the source base and mean nothing in the
  // target, so they are cleared before the copy can be created.
  p.Position = 0;
  p.Ident = 0;
  p.FormeLue = 0;
  // Must come before the search: index 4 starts with the establishment, and a source number left
  // untranslated would look in the wrong establishment or miss the teacher. Leaving a teacher out
  // still answers null, so it is not reported as an error.
  if (!TraduireReferenceFusion(parametres, "ETABLISSEMENT", p.Etablissement)) return nullptr;
  if (p.DisciplineGEP != 0 && !TraduireReferenceFusion(parametres, "DISCIPLINEGEP", p.DisciplineGEP)) {
    if (parametres->Genre == 3) return nullptr;
    p.DisciplineGEP = 0;
  }
  // The search and a creation can move the table's position; the guard gives it back when the
  // function ends.
  const TPositionGardee garde(table);
  // A teacher already present is reused as it is: its name, discipline and other fields are not
  // updated from the source.
  std::uint32_t cible = table->ChercherCle(4, &p);
  if (cible == 0) {
    TResultatParCode* r = nullptr;
    // A creation leaves the new record current, which is how its number is obtained. A refused one
    // leaves cible at 0; its error is freed here and no correspondence is noted.
    if (TProfesseurGEP::CreerSurModele(base, p, &r)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(r);
  }
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

constexpr TProprieteDeclaree pgProprietesSuppression[] = {
    {"DeleteRelationsGEP", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr std::span<const TChampGenre> pgC{pgChamps};
// Each row binds a class name to its form, its field and, where the generic treatment is not
// enough, a function of its own. Array rows name the unit order to apply to each teacher, so the
// rules of pgSupprimer also hold for an array. The two reference fields go through
// pgModifierReference, while Traite is a plain value and needs no function. The names must match
// the strings the procedures pass.
constinit const TClasseOrdreGenre pgOrdres[] = {
    {"TOrdreCreerProfesseursGEPParDefaut",
     &GenreProfesseurGEP,
     pgC,
     F::ParDefaut,
     -1,
     nullptr,
     nullptr,
     {},
     &pgParDefaut},
    {"TOrdreCreerProfesseurGEPSurModele",
     &GenreProfesseurGEP,
     pgC,
     F::CreerSurModele,
     -1,
     nullptr,
     nullptr,
     {},
     &pgCreerSurModele},
    {pgSuppression,
     &GenreProfesseurGEP,
     pgC,
     F::Supprimer,
     -1,
     nullptr,
     nullptr,
     {},
     &pgSupprimer,
     pgProprietesSuppression},
    {"TOrdreSupprimerTableauDeProfesseursGEP",
     &GenreProfesseurGEP,
     pgC,
     F::SupprimerTableau,
     -1,
     nullptr,
     pgSuppression,
     {},
     nullptr,
     pgProprietesSuppression},
    {"TOrdreModifierDisciplineGEPProfesseurGEP",
     &GenreProfesseurGEP,
     pgC,
     F::ModifierChamp,
     pgDiscipline,
     "NumeroDiscipline",
     nullptr,
     {},
     &pgModifierReference},
    {"TOrdreModifierDisciplineGEPTableauProfesseursGEP", &GenreProfesseurGEP, pgC, F::ModifierChampTableau,
     pgDiscipline, "NumeroDiscipline", "TOrdreModifierDisciplineGEPProfesseurGEP"},
    {"TOrdreModifierTraiteProfesseurGEP", &GenreProfesseurGEP, pgC, F::ModifierChamp, pgTraite, "Traite"},
    {"TOrdreModifierTraiteTableauProfesseursGEP", &GenreProfesseurGEP, pgC, F::ModifierChampTableau, pgTraite, "Traite",
     "TOrdreModifierTraiteProfesseurGEP"},
    {"TOrdreModifierEtablissementProfesseurGEP",
     &GenreProfesseurGEP,
     pgC,
     F::ModifierChamp,
     pgEtablissement,
     "NumeroEtablissement",
     nullptr,
     {},
     &pgModifierReference},
};

}  // namespace

// Gathers the tables above into the kind. Its order rows point back to it, which works because
// both are set by constant initialisation: no code runs at start-up, so neither can be seen half
// built.
constinit const TGenreTable GenreProfesseurGEP{
    .Nom = "PROFESSEURGEP",
    .ClasseTable = "TNetProfesseurGEP",
    .Module = ModuleProfesseurGEP,
    .TailleMemoire = sizeof(TPg),
    .TailleReseau = TailleReseauProfesseurGEP,
    .Champs = pgChamps,
    .Index = pgIndex,
    .Verificateurs = pgVerificateurs,
    .Dump = pgDump,
    .Anciennes = pgAnciennes,
    .Ordres = pgOrdres,
    .InitialiserModele = &pgInitialiserModele,
    .ApresLecture = &pgApresLecture,
    .Fusionner = &pgFusionner,
    .GarderSurReferenceInvalide = true,
};

void InitialiserProfesseursGEP() { (void)EnregistrerGenre(GenreProfesseurGEP); }

TNetGenre* TProfesseurGEP::Table(TNetBase* base) { return TableDuGenre(base, GenreProfesseurGEP.Nom); }

// A new teacher belongs to the principal establishment. Without a base the establishment is 0,
// which the creation refuses unless the caller fills it in.
TypeProfesseurGEP TProfesseurGEP::InitialiserArticle(TNetBase* base) {
  TPg p;
  p.Etablissement = base != nullptr ? TEtablissement::NumeroPrincipal(base) : 0;
  return p;
}

bool TProfesseurGEP::Existe(TNetBase* base, std::uint32_t professeur) {
  return ExisteDansGenre(base, GenreProfesseurGEP.Nom, professeur);
}

bool TProfesseurGEP::LireArticle(TNetBase* base, std::uint32_t professeur, TypeProfesseurGEP& article) {
  // Reset first, so that after false the caller holds default values and not those of an earlier
  // read; pgLireCourant ignores the answer and depends on this.
  article = TPg{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(professeur) && TypeQo::LireArticle(t->Curseur(), professeur, &article);
}

std::string TProfesseurGEP::GetNumeroIndividu(TNetBase* base, std::uint32_t professeur) {
  TPg p;
  return LireArticle(base, professeur, p) ? LireTexteCourt(&p.NumeroIndividu) : std::string();
}

std::uint32_t TProfesseurGEP::GetEtablissement(TNetBase* base, std::uint32_t professeur) {
  TPg p;
  return LireArticle(base, professeur, p) ? p.Etablissement : 0;
}

bool TProfesseurGEP::ChercherParIndividu(TNetBase* base, std::uint32_t etablissement, std::string_view individu) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TPg cle;
  cle.Etablissement = etablissement;
  // The individual number is cut to the 10 characters the field can hold, so a longer text is
  // searched by its first 10.
  EcrireTexteCourt(&cle.NumeroIndividu, 10, platform::PremiersCaracteres(individu, 10));
  const std::uint32_t n = t->ChercherCle(4, &cle);
  // The search only gives a number; AllerA is what makes the teacher current, and its failure also
  // answers false.
  return n != 0 && t->AllerA(n);
}

std::uint32_t TProfesseurGEP::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

// Counts distinct pairs of name and first name over the whole table: a teacher recorded in two
// establishments counts once, and so do two different people with exactly the same names.
std::uint32_t TProfesseurGEP::NombrePersonnes(TNetBase* base) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  std::set<std::string> personnes;
  for (std::uint32_t pos = 1; pos <= t->NombreArticles(); ++pos) {
    TPg p;
    if (LireArticle(base, TypeQo::ArticleALaPosition(t->Curseur(), pos, 2), p)) {
      std::string nom = LireTexteCourt(&p.Nom);
      // Padding to 30 keeps the two parts apart. Joined directly, "A-B" with "C" and "A" with
      // "B-C" would both give "A-B-C" and count as one person. The maximum keeps a text that takes
      // more than 30 bytes from being cut.
      nom.resize(std::max<std::size_t>(nom.size(), 30), ' ');
      personnes.insert(nom + "-" + LireTexteCourt(&p.Prenom));
    }
  }
  return static_cast<std::uint32_t>(personnes.size());
}

// Looks for the civility whose label fits the current teacher's sex: 1, 2 and any other non-zero
// value each have their own translated text, and 0 has none. With no match the answer is the first
// civility with an empty label, or 0 if there is none.
std::uint32_t TProfesseurGEP::CiviliteCourant(TNetBase* base) {
  TNetGenre* t = Table(base);
  TNetGenre* civilites = TableDuGenre(base, "CIVILITE");
  if (t == nullptr || t->Curseur() == nullptr || civilites == nullptr || civilites->Curseur() == nullptr) return 0;
  TPg p;
  (void)LireArticle(base, TypeQo::ArticleCourant(t->Curseur()), p);
  std::string cherche;
  if (p.Sexe != 0) {
    TraduireCle(p.Sexe == 1 ? "ZokDeGepMonsieur" : p.Sexe == 2 ? "ZokDeGepMadame" : "ZokDeGepMademoiselle", cherche);
    // The whole label is compared with these first 5 characters, so a longer label that merely
    // begins with them does not match.
    cherche = platform::PremiersCaracteres(cherche, 5);
  }
  std::uint32_t vide = 0;
  for (std::uint32_t pos = 1; pos <= civilites->NombreArticles(); ++pos) {
    const std::uint32_t c = TypeQo::ArticleALaPosition(civilites->Curseur(), pos, 2);
    std::string libelle;
    if (!LireTexteChampGenre(civilites, c, "Libelle", libelle)) continue;
    // Only remembered, not returned: a civility with the right label may still come later in the
    // walk. When the teacher has no sex, the walk simply runs to its end.
    if (libelle.empty() && vide == 0) vide = c;
    if (!cherche.empty() && platform::ComparerTexteLocale(libelle, cherche) == 0) return c;
  }
  return vide;
}

bool TProfesseurGEP::CreerSurModele(TNetBase* base, const TypeProfesseurGEP& modele, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  return CreerSurModeleGenre(GenreProfesseurGEP, base, "TOrdreCreerProfesseurGEPSurModele", &modele, resultat, mode);
}

bool TProfesseurGEP::Supprimer(TNetBase* base, std::uint32_t professeur, bool deleteRelationsGEP,
                               TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreProfesseurGEP, base, pgSuppression, professeur, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(1, deleteRelationsGEP); });
}

bool TProfesseurGEP::ModifierDisciplineGEP(TNetBase* base, std::uint32_t professeur, std::uint32_t discipline,
                                           TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreProfesseurGEP, base, "TOrdreModifierDisciplineGEPProfesseurGEP", professeur,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, discipline); });
}

bool TProfesseurGEP::ModifierEtablissement(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement,
                                           TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreProfesseurGEP, base, "TOrdreModifierEtablissementProfesseurGEP", professeur,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, etablissement); });
}

namespace {
// The Courant methods below take their teacher from here and hand the number to the method of the
// same purpose. 0 stands for no current teacher.
std::uint32_t pgCourant(TNetBase* base) { return NumeroCourantGenre(GenreProfesseurGEP, base); }
// Without a current teacher this answers a record of default values, which looks like a real one.
// Callers that must show nothing in that case test pgCourant first.
TPg pgLireCourant(TNetBase* base) {
  TPg p;
  (void)TProfesseurGEP::LireArticle(base, pgCourant(base), p);
  return p;
}
}  // namespace

std::uint32_t TProfesseurGEP::GetIdent(TNetBase* base, std::uint32_t professeur) {
  return TNetQo::IdentDeNumeroDe(Table(base), professeur);
}
std::uint32_t TProfesseurGEP::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}
bool TProfesseurGEP::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  // Ident 0 is treated as no ident: it is answered false without a search.
  const std::uint32_t n = ident != 0 ? NumeroDIdent(base, ident) : 0;
  return n != 0 && Table(base)->AllerA(n);
}
bool TProfesseurGEP::ChercherParNom(TNetBase* base, std::uint32_t etablissement, std::string_view nom,
                                    std::string_view prenom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TPg cle;
  // The key is filled in the order of index 3, with both texts cut to the lengths of their fields,
  // 30 and 16. Several teachers may share this key; the one found becomes current.
  cle.Etablissement = etablissement;
  EcrireTexteCourt(&cle.Nom, 30, platform::PremiersCaracteres(nom, 30));
  EcrireTexteCourt(&cle.Prenom, 16, platform::PremiersCaracteres(prenom, 16));
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}
std::uint32_t TProfesseurGEP::NombreHomonymes(TNetBase* base, std::uint32_t etablissement, std::string_view nom,
                                              std::string_view prenom) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  std::uint32_t trouve = 0;
  {
    // ChercherParNom moves the table to the teacher it finds, so the search stays inside this
    // block: its number is read while the guard holds, then the caller's position returns before
    // the count.
    const TPositionGardee garde(t);
    if (!ChercherParNom(base, etablissement, nom, prenom)) return 0;
    trouve = TypeQo::ArticleCourant(t->Curseur());
  }
  std::uint32_t nombre = 0;
  bool depuisTrouve = false;
  // Teachers with the same key are neighbours in index 3, so one stretch of it is enough. With A,
  // B, B, C in the index and the first B found, A is passed over, the count goes to 2 and the walk
  // stops at C without reading the rest.
  for (std::uint32_t n : NumerosSelonIndex(t, 3)) {
    if (n == trouve) depuisTrouve = true;
    if (!depuisTrouve) continue;
    TPg p;
    if (!LireArticle(base, n, p) || p.Etablissement != etablissement || LireTexteCourt(&p.Nom) != nom ||
        LireTexteCourt(&p.Prenom) != prenom)
      break;
    ++nombre;
  }
  return nombre;
}
std::vector<std::uint32_t> TProfesseurGEP::DeDisciplineGEP(TNetBase* base, std::uint32_t discipline) {
  return ArticlesReferencant(Table(base), "NumeroDiscipline", discipline);
}
std::vector<std::uint32_t> TProfesseurGEP::DEtablissement(TNetBase* base, std::uint32_t etablissement) {
  return ArticlesReferencant(Table(base), "NumeroEtablissement", etablissement);
}
// The teachers come in the order of index 3, thus by name and first name within the establishment.
bool TProfesseurGEP::ParcourirDEtablissement(TNetBase* base, std::uint32_t etablissement,
                                             const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(
      Table(base), ArticlesReferencantSelonIndex(Table(base), 3, "NumeroEtablissement", etablissement), visiteur);
}
bool TProfesseurGEP::ParcourirDeDisciplineGEP(TNetBase* base, std::uint32_t discipline,
                                              const std::function<bool(std::uint32_t)>& visiteur) {
  // The list is built in full before the first visit, so a change the visitor makes does not alter
  // which numbers are walked.
  return ParcourirArticlesGenre(Table(base), DeDisciplineGEP(base, discipline), visiteur);
}
std::string TProfesseurGEP::GetNom(TNetBase* base, std::uint32_t professeur) {
  TPg p;
  return LireArticle(base, professeur, p) ? LireTexteCourt(&p.Nom) : std::string();
}
std::string TProfesseurGEP::GetPrenom(TNetBase* base, std::uint32_t professeur) {
  TPg p;
  return LireArticle(base, professeur, p) ? LireTexteCourt(&p.Prenom) : std::string();
}
std::string TProfesseurGEP::GetFonction(TNetBase* base, std::uint32_t professeur) {
  TPg p;
  return LireArticle(base, professeur, p) ? LireTexteCourt(&p.Fonction) : std::string();
}
// Empty both for a teacher that cannot be read and for a resource type other than 0 and 1; the
// caller cannot tell the two apart.
std::string TProfesseurGEP::TypeRessourceEnTexte(TNetBase* base, std::uint32_t professeur) {
  TPg p;
  if (!LireArticle(base, professeur, p)) return {};
  return p.TypeRessourceProf == 0 ? "epp" : p.TypeRessourceProf == 1 ? "local" : "";
}
std::string TProfesseurGEP::GetNumeroIndividuCourant(TNetBase* base) { return GetNumeroIndividu(base, pgCourant(base)); }
std::string TProfesseurGEP::GetNomCourant(TNetBase* base) { return GetNom(base, pgCourant(base)); }
std::string TProfesseurGEP::GetPrenomCourant(TNetBase* base) { return GetPrenom(base, pgCourant(base)); }
std::string TProfesseurGEP::GetFonctionCourant(TNetBase* base) { return GetFonction(base, pgCourant(base)); }
std::string TProfesseurGEP::AbreviationCourant(TNetBase* base) {
  const TPg p = pgLireCourant(base);
  return LireTexteCourt(&p.Abreviation);
}
std::string TProfesseurGEP::SexeCourantEnTexte(TNetBase* base) {
  // The test on the current number is needed because a default record would still yield a number
  // as text, where no current teacher has to give an empty text. The next two methods test for the
  // same reason.
  return pgCourant(base) != 0 ? std::to_string(pgLireCourant(base).Sexe) : std::string();
}
std::string TProfesseurGEP::TraiteCourantEnTexte(TNetBase* base) {
  return pgCourant(base) != 0 ? MotBooleenDump(pgLireCourant(base).Traite) : std::string();
}
std::string TProfesseurGEP::EtablissementCourantEnTexte(TNetBase* base) {
  return pgCourant(base) != 0 ? TEtablissement::GetNom(base, pgLireCourant(base).Etablissement) : std::string();
}
std::string TProfesseurGEP::TypeRessourceCourantEnTexte(TNetBase* base) {
  // No test is needed here, as the read of a missing teacher already answers an empty text.
  return TypeRessourceEnTexte(base, pgCourant(base));
}
std::string TProfesseurGEP::Decrire(TNetBase* base, std::uint32_t professeur, std::uint64_t champs,
                                    std::string_view suffixe, std::int32_t retrait, std::int32_t profondeur,
                                    bool parIdent) {
  return DecrireArticle(Table(base), professeur, champs, suffixe, retrait, profondeur, parIdent);
}

bool TProfesseurGEP::ModifierTraite(TNetBase* base, std::uint32_t professeur, bool traite,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  // The flag goes out as 1 or 0, since Traite is declared as a whole number in pgChamps and its
  // order takes a cardinal in slot 0.
  return ExecuterSurArticleGenre(GenreProfesseurGEP, base, "TOrdreModifierTraiteProfesseurGEP", professeur, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, traite ? 1 : 0); });
}
bool TProfesseurGEP::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                      bool deleteRelationsGEP, TResultatParCode** resultat, std::uint8_t mode) {
  // One order for the whole list, not one call per teacher; its row in pgOrdres names the unit
  // deletion, so divisions, links and services are dealt with for each.
  return ExecuterSurTableauGenre(GenreProfesseurGEP, base, "TOrdreSupprimerTableauDeProfesseursGEP", professeurs,
                                 resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, deleteRelationsGEP); });
}
bool TProfesseurGEP::ModifierTraiteTableau(TNetBase* base, const std::vector<std::uint32_t>& professeurs, bool traite,
                                           TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreProfesseurGEP, base, "TOrdreModifierTraiteTableauProfesseursGEP", professeurs,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, traite ? 1 : 0); });
}
bool TProfesseurGEP::SupprimerCourant(TNetBase* base, bool deleteRelationsGEP, TResultatParCode** resultat,
                                      std::uint8_t mode) {
  // The number is read once, before the order starts, so the order keeps its target even if the
  // table's position changes while it runs.
  return Supprimer(base, pgCourant(base), deleteRelationsGEP, resultat, mode);
}
bool TProfesseurGEP::ModifierDisciplineGEPCourant(TNetBase* base, std::uint32_t discipline,
                                                  TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierDisciplineGEP(base, pgCourant(base), discipline, resultat, mode);
}
bool TProfesseurGEP::ModifierTraiteCourant(TNetBase* base, bool traite, TResultatParCode** resultat,
                                           std::uint8_t mode) {
  return ModifierTraite(base, pgCourant(base), traite, resultat, mode);
}
bool TProfesseurGEP::ModifierEtablissementCourant(TNetBase* base, std::uint32_t etablissement,
                                                  TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierEtablissement(base, pgCourant(base), etablissement, resultat, mode);
}

}  // namespace brevanor
