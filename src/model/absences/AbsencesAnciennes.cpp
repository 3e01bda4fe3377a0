// The absences of older bases: their layouts, their working table and their conversion.
#include "model/absences/AbsencesAnciennes.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/CoursSurAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/conversion/ConversionEtapesC.h"
#include "model/conversion/ConversionEtapesD.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"

namespace brevanor {

namespace {

using TA = TypeAbsence;
using TV = TypeAbsenceAvant13;

// The older layouts by field (Ident, PlaceDebut, PlaceFin, Motif, GenreRessource, Ressource,
// the three creation parameters, Remplacement, Matiere, Supplement): the teacher sits where the
// genre is now, the replacement after it, then the subject and the last value.
constexpr std::array<std::int32_t, NombreChampsAbsence> aaDecalages1100{0, 4, 8, 12, -1, 16, -1, -1, -1, 20, -1, -1};
// Adds the subject at byte 24 to the previous layout, which brings the record to 28 bytes; -1
// marks a field the layout does not hold.
constexpr std::array<std::int32_t, NombreChampsAbsence> aaDecalages1202{0, 4, 8, 12, -1, 16, -1, -1, -1, 20, 24, -1};
// Adds the last value at byte 28, for a record of 32 bytes.
constexpr std::array<std::int32_t, NombreChampsAbsence> aaDecalages1300{0, 4, 8, 12, -1, 16, -1, -1, -1, 20, 24, 28};
// The same text as the error PrendreAbsencesAnciennes raises for a replacing teacher it cannot
// find.
constexpr std::array<const char*, 1> aaEchecsSelon{"Professeur référencé inexistant"};

// A layout without subject gives subject 1.
void aaCompleterSansMatiere(void* memoire) { static_cast<TA*>(memoire)->Matiere = 1; }

// The working table: the older records with four indexes of their own.
enum : std::uint8_t { avPosition, avIdent, avDebut, avFin, avMotif, avProfesseur, avRemplacement, avMatiere,
                      avSupplement };
// The fields stand in the order of the enum above, because the keys below name a field by its enum
// value. A field added to one must be added at the same position in the other.
constexpr std::array avChamps{
    ChampEntier("Position", offsetof(TV, Position), SansReseau),
    ChampEntier("Ident", offsetof(TV, Ident), SansReseau),
    ChampEntier("PlaceDebut", offsetof(TV, PlaceDebut), SansReseau),
    ChampEntier("PlaceFin", offsetof(TV, PlaceFin), SansReseau),
    ChampEntier("Motif", offsetof(TV, Motif), SansReseau),
    ChampEntier("Professeur", offsetof(TV, Professeur), SansReseau),
    ChampEntier("Remplacement", offsetof(TV, Remplacement), SansReseau),
    ChampEntier("Matiere", offsetof(TV, Matiere), SansReseau),
    ChampEntier("Supplement", offsetof(TV, Supplement), SansReseau),
};
// The same order as index 3 of the current table, without the genre, since these absences are all
// teachers'. The index is unique, so a second absence with the same teacher, reason and first
// place is refused when it is added.
constexpr std::array<std::uint8_t, 3> avCle3{avProfesseur, avMotif, avDebut};
constexpr std::array<std::uint8_t, 3> avCle4{avProfesseur, avDebut, avMotif};
constexpr std::array<std::uint8_t, 2> avCle5{avProfesseur, avFin};
constexpr std::array<std::uint8_t, 2> avCle6{avRemplacement, avFin};
constexpr std::array avIndex{TIndexGenre{3, avCle3, true}, TIndexGenre{4, avCle4, false},
                             TIndexGenre{5, avCle5, false}, TIndexGenre{6, avCle6, false}};
// Never registered: only the layout of the working table.
constexpr TGenreTable GenreAbsenceAvant13{
    .Nom = "ABSENCEAVANT13",
    .ClasseTable = "TNetAbsenceAvantZOKActualise",
    .Module = ModuleAbsence,
    .TailleMemoire = sizeof(TV),
    .TailleReseau = sizeof(TV),
    .Champs = avChamps,
    .Index = avIndex,
};

// Owns the working table of one base and frees it when the state goes. Copying is forbidden
// because two holders of the same pointer would each destroy the table.
struct TAbsencesAnciennesBase {
  void* Table = nullptr;
  TAbsencesAnciennesBase() = default;
  TAbsencesAnciennesBase(const TAbsencesAnciennesBase&) = delete;
  TAbsencesAnciennesBase& operator=(const TAbsencesAnciennesBase&) = delete;
  ~TAbsencesAnciennesBase() { Liberer(); }
  // The pointer is reset after the table is destroyed, so a later call or the destructor finds
  // nothing left to free.
  void Liberer() {
    if (Table != nullptr) TypeQo::DetruireTable(Table);
    Table = nullptr;
  }
};
using TEtatsAbsencesAnciennes = TEtatsParBase<std::unique_ptr<TAbsencesAnciennesBase>>;
// The address of this constant identifies the state, not its value; saving and finding the state
// must both use this same object.
const char cleAbsencesAnciennes = 0;

// Looks the state up without creating it, so null means that nothing was ever kept for this base.
TAbsencesAnciennesBase* aaTrouver(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  auto* p = TEtatsAbsencesAnciennes::Trouver(*base->Contexte(), &cleAbsencesAnciennes, base->GetNumero());
  return p != nullptr ? p->get() : nullptr;
}

// Layouts are compared by address: only a pointer into FormesAnciennesAbsence is recognised, so a
// copy of an entry would not be, and null gives false.
bool aaEstFormeAncienne(const TFormeAncienne* forme) {
  for (const TFormeAncienne& f : FormesAnciennesAbsence)
    if (forme == &f) return true;
  return false;
}

// Active is empty until DefinirGestionQuotidienne sets it, and must be tested before it is called.
struct TGestionQuotidienne {
  std::function<bool()> Active;
};
const char cleGestionQuotidienne = 0;

}  // namespace

// The oldest layout has the same 24 bytes as the current one, so the size does not tell them apart
// and the version bounds are needed. That layout has no subject, which is why it alone has a
// Completer step.
constinit const TFormeAncienne FormesAnciennesAbsence[NombreFormesAnciennesAbsence]{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 24, .Decalages = aaDecalages1100,
                   .Completer = &aaCompleterSansMatiere, .EchecsSelon = aaEchecsSelon},
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 28, .Decalages = aaDecalages1202, .ReleaseBorne = 2,
                   .EchecsSelon = aaEchecsSelon},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 32, .Decalages = aaDecalages1300,
                   .EchecsSelon = aaEchecsSelon},
};

TResultat* PrendreAbsencesAnciennes(TNetGenre* table) {
  // A table read in the current layout is left as it is; just the older layouts go through the
  // working table. Null is returned both here and when the transfer below meets no error.
  if (table == nullptr || table->Curseur() == nullptr || !aaEstFormeAncienne(table->Forme())) return nullptr;
  TNetBase* base = table->GetBase();
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  auto& etat = TEtatsAbsencesAnciennes::Obtenir(*base->Contexte(), &cleAbsencesAnciennes, base->GetNumero());
  if (!etat) etat = std::make_unique<TAbsencesAnciennesBase>();
  // A second reading of the table replaces the records kept by the first instead of adding to
  // them.
  etat->Liberer();
  CreerTableDuGenre(GenreAbsenceAvant13, etat->Table, true);
  TNetGenre* professeurs = TableDuGenre(base, "PROFESSEUR");
  TResultat* erreurs = nullptr;
  const std::string entete = Formater("%s (%s)", {std::string(GenreAbsence.Nom), table->NomLecteur()});
  // Errors join one result under the same heading, and the loop goes on, so one reading can report
  // several records.
  const auto erreur = [&](const char* texte) {
    TErreur::AjouterA(brevanor::Creer<TErreur>(texte), erreurs, entete);
  };
  for (std::uint32_t n : NumerosSelonIndex(table, 2)) {
    TA a;
    if (!TypeQo::LireArticle(table->Curseur(), n, &a)) continue;
    TV v;
    v.Position = a.Position;
    v.Ident = a.Ident;
    v.PlaceDebut = a.PlaceDebut;
    v.PlaceFin = a.PlaceFin;
    v.Motif = a.Motif;
    // In the older layouts the teacher is read into Ressource, from byte 16.
    v.Professeur = a.Ressource;
    v.Matiere = a.Matiere;
    v.Supplement = a.Supplement;
    // Stored as the replacing teacher's ident; 0 and below as they are.
    v.Remplacement = a.Remplacement;
    // The stored ident is turned into a record number, so the teachers must already be loaded. If
    // ident 812 belongs to teacher record 5, v.Remplacement becomes 5. An unknown ident is
    // reported and gives 0, which keeps the absence but without a replacement.
    if (a.Remplacement > 0) {
      const std::uint32_t p = TNetQo::NumeroDIdentDe(professeurs, static_cast<std::uint32_t>(a.Remplacement));
      if (p == 0) erreur("Professeur référencé inexistant");
      v.Remplacement = static_cast<std::int32_t>(p);
    }
    // AjouterArticle adds the record lying in the table's buffer, so the values are copied there
    // first.
    std::memcpy(TypeQo::Etat(etat->Table)->Tampon, &v, sizeof v);
    // A record that cannot be added, such as one clashing on the unique index, is reported and
    // left out while the others go on.
    if (!TypeQo::AjouterArticle(etat->Table)) erreur("Erreur création doublon");
  }
  // The absences of this version come only from the conversion.
  TypeQo::Vider(table->Curseur());
  return erreurs;
}

// Gives copies of the records, so the caller can keep using them after the working table is freed.
std::vector<TypeAbsenceAvant13> AbsencesAnciennes(TNetBase* base) {
  std::vector<TypeAbsenceAvant13> lues;
  TAbsencesAnciennesBase* etat = aaTrouver(base);
  if (etat == nullptr || etat->Table == nullptr) return lues;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, etat->Table, 2);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) lues.push_back(*static_cast<const TV*>(article));
  return lues;
}

// Frees the table but keeps its holder; from then on AbsencesAnciennes returns an empty list.
void OublierAbsencesAnciennes(TNetBase* base) {
  if (TAbsencesAnciennesBase* etat = aaTrouver(base)) etat->Liberer();
}

// Creates a current absence for each older one, then turns its replacement into substitute courses
// on the courses the absence touches. The older records are forgotten only on success; after false
// they are still held and the conversion can be asked for again.
bool ConvertirAbsencesAvecRemplacement(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr || TableAbsence(base) == nullptr) return false;
  const std::vector<TV> anciennes = AbsencesAnciennes(base);
  // Having nothing to convert counts as success, and a working table without records is freed.
  if (anciennes.empty()) {
    OublierAbsencesAnciennes(base);
    return true;
  }
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  // The substitution courses are laid by the week-by-week layer on this base's grid.
  TServicesSubstituts& substituts = ServicesSubstituts(*base->Contexte(), base->GetNumero());
  // The substitute courses created below rely on these services, so they are put in place before
  // the operation starts if either is still unset.
  if (edt.Services().Substituts == nullptr || substituts.Placement == nullptr) InstallerSubstitutsParSemaine(edt);
  // Puts the previous number of grid places back on every way out, exceptions included. It must be
  // built before the new value is assigned, since it saves the old one at that moment.
  struct TPlacesGrilleTenues {
    TServicesSubstituts& Services;
    std::uint32_t Avant;
    ~TPlacesGrilleTenues() { Services.NombrePlacesGrille = Avant; }
  } tenues{substituts, substituts.NombrePlacesGrille};
  const TGrilleSemaine grille = GrilleDeBase(base);
  // The grid holds one place for each step of each day: 5 days of 20 steps give 100 places.
  substituts.NombrePlacesGrille = grille.NombreJours * grille.PasParJour;
  const std::uint32_t matiereVide = TMatiere::NumeroVide(base);
  TNetGenre* matieres = TableDuGenre(base, "MATIERE");
  // The absences, their substitutes and the final regrouping run inside a single absence
  // operation, whose answer decides whether the older records may be forgotten.
  const bool fait = ExecuterOperationAbsences(base, nullptr, [&](TResultatParCode*& erreur) {
    for (const TV& v : anciennes) {
      TResultatParCode* refus = nullptr;
      std::uint32_t absence = 0;
      const bool creee = CreerAbsence(base, GA_AbsProfesseur, v.Professeur, v.Motif, v.PlaceDebut, v.PlaceFin, true,
                                      &refus, 0, &absence);
      Liberer(refus);
      // The refusal has been freed without being passed on: an absence that cannot be created is
      // skipped with its replacement and the next one is tried. A replacement of 0 needs nothing
      // beyond the absence.
      if (!creee || absence == 0 || v.Remplacement == 0) continue;
      // The courses are looked up from the new absence's number, so this can only come after its
      // creation. Each course comes with its list of occurrences under the absence.
      for (const auto& [cours, passages] : CoursSurAbsence(base, absence, 0)) {
        TypeCours c;
        // Substitutes are made just for normal teaching, and a parent course is passed over.
        if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursPere)
          continue;
        for (const TInfosCoursSurAbsence& p : passages) {
          TypeDomaineHebdomadaire semaine;
          // The domain holds this occurrence's week alone, so a course missed in weeks 3 and 4
          // gets a separate substitute for each.
          semaine.Inclure(p.Semaine);
          std::uint32_t substitut = 0;
          // Each occurrence has its own try block, so a failure loses one substitute and not the
          // rest of the conversion.
          try {
            // A negative value is a study hall and has no replacing teacher. It must be dealt with
            // before the cast in the other branch, where -1 would become teacher 4294967295.
            if (v.Remplacement < 0)
              substitut = TSubstituts::CreerSubstitutSurPlace(edt, cours, semaine, p.Nombre, p.Place);
            else
              substitut = TSubstituts::CreerSubstitutAvecRemplacant(
                  edt, cours, GA_AbsProfesseur, false, p.Nombre, p.Place, semaine, semaine, 0,
                  static_cast<std::uint32_t>(v.Remplacement), v.Professeur);
          } catch (const std::exception&) {
            substitut = 0;  // this run stays cancelled
          }
          // The subject is changed only when there is a substitute to change and the older record
          // names a real subject that exists in the base. Otherwise the substitute stays as it was
          // created.
          if (substitut == 0 || v.Matiere == 0 || v.Matiere == matiereVide || matieres == nullptr ||
              !matieres->Existe(v.Matiere))
            continue;
          // Kept apart from the creation above, so that a refused subject does not cost the
          // substitute already made.
          try {
            (void)TSubstituts::ModifierMatiereSubstitut(
                edt, substitut, v.Matiere, v.Remplacement > 0 ? static_cast<std::uint32_t>(v.Remplacement) : 0,
                semaine);
          } catch (const std::exception&) {
            // The substitute keeps the course's subject.
          }
        }
      }
    }
    // Left until each older absence has been handled, because the loop works with the number of
    // the absence it has just created. Its answer becomes that of the whole operation.
    return RegrouperLesAbsencesDeTousLesProfesseurs(base, &erreur);
  });
  // On this way out the older records stay held and the timetable is not told to refresh.
  if (!fait) return false;
  OublierAbsencesAnciennes(base);
  edt.NotifierToutActualiser();
  return true;
}

void DefinirGestionQuotidienne(TContexteApplication& contexte, std::function<bool()> active) {
  // The number -1 stands where a base number would, so the setting is shared by the whole
  // application context; GestionQuotidienneActive must look it up with the same -1.
  TEtatsParBase<TGestionQuotidienne>::Obtenir(contexte, &cleGestionQuotidienne, -1).Active = std::move(active);
}

bool GestionQuotidienneActive(TContexteApplication& contexte) {
  auto* g = TEtatsParBase<TGestionQuotidienne>::Trouver(contexte, &cleGestionQuotidienne, -1);
  // With no function set the answer is false; calling an empty std::function would throw.
  return g != nullptr && g->Active && g->Active();
}

namespace {

// What the conversion of an older base asks of the absences.
class TAbsencesConversionBase : public IAbsencesConversion {
 public:
  // Keeps the base's number, not a pointer to the base. The methods that need the base look it up
  // at each call and cope with one that no longer exists.
  TAbsencesConversionBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  // The qualified name is needed: without it the call would find this method, which takes no
  // argument, and not the function of the namespace.
  bool GestionQuotidienneActive() override { return brevanor::GestionQuotidienneActive(Contexte); }
  // Each cancellation narrowed to the weeks its course may be cancelled on, and its course
  // told changed on the weeks it keeps.
  void ActualiserAnnulationsCours() override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TNetGenre* table = base != nullptr ? TableAnnulationCours(base) : nullptr;
    if (table == nullptr) return;
    TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(Contexte, Numero);
    for (std::uint32_t n : NumerosSelonIndex(table, 0)) {
      Liberer(RestreindreADomaineValide(base, n));
      TypeAnnulationCours a;
      // The cancellation is read after being narrowed, so the notification carries the weeks that
      // remain; if no record can be read, nothing is notified.
      if (LireAnnulationCours(base, n, a)) edt.NotifierCoursNormalModifie(a.Cours, a.DomaineAnnulation);
    }
  }
  void ConvertirAbsences() override {
    // The answer is dropped, but a failed conversion stays visible: the older records are still
    // held and AbsencesAConvertir goes on answering true.
    if (TNetBase* base = Contexte.BaseExistante(Numero)) (void)ConvertirAbsencesAvecRemplacement(base);
  }
  bool AbsencesAConvertir() override { return !AbsencesAnciennes(Contexte.BaseExistante(Numero)).empty(); }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

// What the conversion asks of the replacement courses: a relation's group-name precision
// still holds when the normal course of the replacement course has a relation to the same
// resource with the same precision (a replacement course without normal course keeps it).
class TSubstitutsConversionBase : public ISubstitutsConversion {
 public:
  TSubstitutsConversionBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  bool CompositionConforme(std::uint32_t cours, std::uint32_t relation) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TypeRelationCoursRessource r;
    // A relation that cannot be read gives true, as does a missing base: only a comparison that
    // was really made can answer false.
    if (base == nullptr || !TRelationCoursRessource::Lire(base, relation, r)) return true;
    TypeRelationCoursSubstitut lien;
    // Goes from the replacement course to its substitution relation, and from there to the normal
    // course, where 0 means there is none.
    if (!LireRelationCoursSubstitut(base, RelationDuSubstitut(base, cours), lien) || lien.CoursNormal == 0)
      return true;
    const std::string precision = LireTexteCourt(&r.NomGroupe);
    for (std::uint32_t n : TRelationCoursRessource::RelationsDuCoursDeGenre(base, lien.CoursNormal, r.GenreRessource)) {
      TypeRelationCoursRessource normale;
      // The resource and the precision must match on the same relation. If the normal course has
      // the class with precision A and the replacement course has it with precision B, the loop
      // finds nothing and the answer is false.
      if (TRelationCoursRessource::Lire(base, n, normale) && normale.Ressource == r.Ressource &&
          LireTexteCourt(&normale.NomGroupe) == precision)
        return true;
    }
    return false;
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

// Owns the two services of one base, so they live as long as the base's state in the context.
struct TConversionAbsencesBase {
  std::unique_ptr<TAbsencesConversionBase> Absences;
  std::unique_ptr<TSubstitutsConversionBase> Substituts;
};
using TEtatsConversionAbsences = TEtatsParBase<TConversionAbsencesBase>;
const char cleConversionAbsences = 0;

}  // namespace

void InstallerConversionAbsences(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  // The table is being declared anew, so older absences held from a previous reading no longer
  // belong to it.
  OublierAbsencesAnciennes(base);
  TConversionAbsencesBase& nous = TEtatsConversionAbsences::Obtenir(contexte, &cleConversionAbsences, numero);
  TServicesConversion& services = ServicesConversion(contexte, numero);
  InstallerServiceParBase(nous.Absences, services.Absences, contexte, numero);
  InstallerServiceParBase(nous.Substituts, services.Substituts, contexte, numero);
}

}  // namespace brevanor
