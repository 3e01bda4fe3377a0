/*
 * Two orders write a whole course from a model record: one overwrites an existing course, the
 * other creates a new one. Both check the model's references, copy it into the course table's
 * buffer and let the timetable access save or create from that buffer, so the copy must come right
 * before the call. On the wire the model goes through the network conversion of the course table,
 * and courses travel as idents. Guards bring the table back to its former position afterwards.
 */
#include "model/timetable/OrdresCoursSurModele.h"

#include <array>
#include <cstring>

#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreModifierCoursSurModele, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreCreerCoursSurModele, TOrdreEmploiDuTemps)

namespace {

using TReseauCours = std::array<std::uint8_t, TailleReseauCours>;

// The model's wire form; a reference naming nothing raises: nothing zero-filled travels.
void coursModeleEcrire(IFormatter* f, TNetBase* base, const TypeCours& modele) {
  TReseauCours reseau{};
  std::string echec;
  // The conversion fills a local buffer, so a failure raises before any byte of the model reaches
  // the stream. With no base the conversion is not tried, echec stays empty and the fixed text is
  // used.
  if (base == nullptr || !ConvertirVersReseau(GenreCours, base, &modele, reseau.data(), &echec))
    throw ESerialisationReferenceInvalide(echec.empty() ? std::string("Cours : base absente") : echec);
  f->EcrireTampon(reseau.data(), static_cast<std::int32_t>(reseau.size()));
}

void coursModeleLire(IFormatter* f, TNetBase* base, TypeCours& modele) {
  TReseauCours reseau{};
  // The remaining length is tested before the read, and the count after it; a short stream raises
  // either way and leaves modele as it was.
  if (f->GetTaille() - f->GetPosition() < static_cast<std::int64_t>(reseau.size()) ||
      f->LireTampon(reseau.data(), static_cast<std::int32_t>(reseau.size())) != static_cast<std::int32_t>(reseau.size()))
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  // Cleared before the conversion so that no value of an earlier model can remain in it.
  modele = TypeCours{};
  std::string echec;
  if (base == nullptr || !ConvertirVersMemoire(GenreCours, base, reseau.data(), &modele, &echec))
    throw ESerialisationReferenceInvalide(echec.empty() ? std::string("Cours : base absente") : echec);
}

// Puts the buffer back as it was when made.
class TTamponCoursGarde {
 public:
  // Keeps a byte copy of the table's current record buffer. The table is only borrowed and must
  // outlive the guard.
  explicit TTamponCoursGarde(TNetGenre* t) : Table(t) { std::memcpy(&Copie, t->Article(), sizeof Copie); }
  ~TTamponCoursGarde() { std::memcpy(Table->Article(), &Copie, sizeof Copie); }
  // A copied guard would put the buffer back a second time, at a moment when it may hold something
  // newer, so copying is forbidden.
  TTamponCoursGarde(const TTamponCoursGarde&) = delete;
  TTamponCoursGarde& operator=(const TTamponCoursGarde&) = delete;

 private:
  TNetGenre* Table;
  TypeCours Copie;
};

}  // namespace

TResultat* TOrdreModifierCoursSurModele::Traiter() {
  TNetBase* base = NetBase();
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  // The table is tested before its cursor is asked for; the guards below use both without a
  // further test.
  if (t == nullptr || t->Curseur() == nullptr || acces == nullptr) return Creer<TErreurArgumentsInvalides>();
  // Destructors run in reverse order: the position guard acts first, then this one puts the old
  // bytes back over whatever that left in the buffer.
  TTamponCoursGarde tampon(t);  // made first, so undone last
  (void)TypeQo::Relire(t->Curseur());
  TPositionGardee position(t);
  if (!t->AllerA(Cours)) return Creer<TErreurArticleInexistant>();
  // Checked before the buffer is touched, so a model with an invalid reference changes nothing.
  if (TCours::ReferenceInvalide(base, Modele)) return Creer<TErreurArgumentsInvalides>();
  auto* courant = reinterpret_cast<TypeCours*>(t->Article());
  TypeCours nouveau = Modele;
  // Position and Ident belong to the existing record and are taken from it; the model's own values
  // for them are ignored. The work is done on a copy, so Modele stays as received.
  nouveau.Position = courant->Position;
  nouveau.Ident = courant->Ident;
  std::memcpy(courant, &nouveau, sizeof nouveau);
  // The save runs before the guards are undone, while the new bytes are still in the buffer.
  return acces->EnregistrerCoursCourant();
}

void TOrdreModifierCoursSurModele::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  f->EcrireCardinal(TCours::GetIdent(NetBase(), Cours));
  coursModeleEcrire(f, NetBase(), Modele);
}

void TOrdreModifierCoursSurModele::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  std::uint32_t ident = 0;
  if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Cours = TCours::NumeroDIdent(NetBase(), ident);
  coursModeleLire(f, NetBase(), Modele);
}

TResultat* TOrdreCreerCoursSurModele::Traiter() {
  // Reset first, so an order that fails, or is run again and fails, does not report an earlier
  // course.
  CoursCree = 0;
  TNetBase* base = NetBase();
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  if (t == nullptr || t->Curseur() == nullptr || acces == nullptr) return Creer<TErreurArgumentsInvalides>();
  // An Alternance of 0 asks for it to be worked out from the model. The result is stored in Modele
  // itself, before the reference check, so that check and the creation both see the completed
  // model.
  if (Modele.Alternance == 0) Modele.Alternance = TCours::CalculerAlternance(base, Modele, {});
  if (TCours::ReferenceInvalide(base, Modele)) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  std::memcpy(t->Article(), &Modele, sizeof Modele);
  TResultat* r = acces->CreerCoursCourant();
  // The number is read while the cursor is still on the new record; once the position guard has
  // run, it would name another one.
  if (r == nullptr) CoursCree = TypeQo::ArticleCourant(t->Curseur());
  return r;
}

void TOrdreCreerCoursSurModele::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  coursModeleEcrire(f, NetBase(), Modele);
}

void TOrdreCreerCoursSurModele::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  coursModeleLire(f, NetBase(), Modele);
}

void TOrdreCreerCoursSurModele::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  // The created course goes back as its ident, and the receiver turns it into a number of its own
  // base.
  f->EcrireCardinal(TCours::GetIdent(NetBase(), CoursCree));
}

void TOrdreCreerCoursSurModele::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  std::uint32_t ident = 0;
  if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  CoursCree = TCours::NumeroDIdent(NetBase(), ident);
}

void InitialiserOrdresCoursSurModele() {
  EnregistrerClasse(TOrdreModifierCoursSurModele::ClasseStatique());
  EnregistrerClasse(TOrdreCreerCoursSurModele::ClasseStatique());
}

}  // namespace brevanor
